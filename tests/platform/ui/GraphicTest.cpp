/*
 * Pins the life of a Graphic: changes mark it dirty, the UI phase of a frame rebuilds its mesh,
 * mesh effects then alter that mesh, and group alpha scales its vertex colours. It also covers
 * which material a graphic draws with, and what decides whether a screen point hits it.
 * TextureImage stands for an ordinary graphic, and the helper classes below shift vertices, break
 * the mesh, throw or refuse hits. Tests change state first and call RunFrames after, because most
 * effects show only once a frame has run.
 */
#include "platform/ui/Graphic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "fixtures/UiFixture.h"
#include "platform/ui/HitFilter.h"
#include "platform/ui/MeshEffect.h"
#include "platform/ui/TextureImage.h"
#include "platform/ui/UiGroup.h"

using engine::Color;
using engine::Color32;
using engine::MeshBuilder;
using engine::SceneObject;
using engine::TextureImage;
using engine::UiRect;
using engine::UiVertex;
using engine::Vector2;
using engine::Vector3;

namespace {

// Moves every vertex by an offset and records that it ran.
class Shift : public engine::Cloneable<Shift, engine::MeshEffect> {
public:
    // The log is borrowed, so the vector must outlive the last rebuild that runs this effect.
    Shift(float dx, std::vector<float>* log) : dx_(dx), log_(log) {}
    void ModifyMesh(MeshBuilder& builder) override {
        log_->push_back(dx_);
        for (std::size_t i = 0; i < builder.VertexCount(); ++i) {
            // This is a copy of the vertex, so the change is lost unless SetVertex writes it back.
            UiVertex v = builder.GetVertex(i);
            v.position.x += dx_;
            builder.SetVertex(i, v);
        }
    }

private:
    float dx_;
    std::vector<float>* log_;
};

class BrokenEffect : public engine::Cloneable<BrokenEffect, engine::MeshEffect> {
public:
    // The default quad has vertices 0 to 3, so a triangle that names vertex 99 makes the finished
    // mesh invalid.
    void ModifyMesh(MeshBuilder& builder) override { builder.AddTriangle(0, 1, 99); }
};

// A graphic whose mesh population throws while `fail` is set.
class FailingGraphic : public engine::Graphic {
public:
    FailingGraphic() = default;
    FailingGraphic(const FailingGraphic&) = default;
    ENGINE_CLONEABLE(FailingGraphic)
    bool fail = true;

protected:
    void PopulateMesh(MeshBuilder& builder) override {
        // Throws before the base class adds its quad, so the builder is still empty at that point.
        if (fail) throw std::runtime_error("no glyphs");
        Graphic::PopulateMesh(builder);
    }
};

class ThrowingEffect : public engine::Cloneable<ThrowingEffect, engine::MeshEffect> {
public:
    // Runs after population has filled the quad, so an empty mesh afterwards shows that the
    // vertices already built were thrown away.
    void ModifyMesh(MeshBuilder&) override { throw std::runtime_error("effect broke"); }
};

class RejectAll : public engine::Cloneable<RejectAll>, public engine::HitFilter {
public:
    bool HitTest(Vector2, const engine::Camera*) const override { return false; }
};

}  // namespace

class GraphicTest : public UiFixture {
protected:
    // Size 100 by 50 around the origin puts the corners at x = -50 and 50 and y = -25 and 25, the
    // numbers the mesh tests below rely on.
    TextureImage* MakeImage(const std::string& name = "Image", SceneObject* parent = nullptr) {
        return MakeUi(name, {0, 0}, {100, 50}, parent)->AddComponent<TextureImage>();
    }
};

TEST(Color32Test, ChannelsAreClampedScaledAndRoundedHalfToEven) {
    // A tie goes to the even neighbour: 2.5 becomes 2, 3.5 becomes 4, and 0.5 * 255 = 127.5
    // becomes 128. Values outside 0 to 1 are clamped, and NaN gives 0.
    struct Case {
        float in;
        int out;
    } cases[] = {{2.5f / 255.0f, 2},  {3.5f / 255.0f, 4}, {0.5f, 128}, {1, 255},  {1.5f, 255},
                 {-0.25f, 0},         {0, 0},             {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) EXPECT_EQ(engine::ToByteChannel(c.in), c.out) << c.in;
    EXPECT_EQ(engine::ToColor32({1, 0.5f, 0, 2}), (Color32{255, 128, 0, 255}));
}

TEST_F(GraphicTest, DirtyGraphicsRebuildInTheUiPhaseWithTheDefaultQuad) {
    TextureImage* image = MakeImage();
    image->SetColor({1, 0, 0, 1});
    // Setting the colour only marks the graphic; nothing is rebuilt until a frame runs.
    EXPECT_EQ(image->RebuildCount(), 0);
    RunFrames(1);
    ASSERT_EQ(image->RebuildCount(), 1);
    const MeshBuilder& mesh = image->GetMesh();
    ASSERT_EQ(mesh.VertexCount(), 4u);
    // Two triangles share the diagonal from vertex 0 to vertex 2. The vertices run bottom-left,
    // top-left, top-right, bottom-right.
    EXPECT_EQ(mesh.Indices(), (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(mesh.GetVertex(0).position, (Vector3{-50, -25, 0}));
    EXPECT_EQ(mesh.GetVertex(1).position, (Vector3{-50, 25, 0}));
    EXPECT_EQ(mesh.GetVertex(2).position, (Vector3{50, 25, 0}));
    EXPECT_EQ(mesh.GetVertex(3).position, (Vector3{50, -25, 0}));
    // Vertex 2 is the top-right corner, so it takes the far corner of the texture, (1, 1).
    EXPECT_EQ(mesh.GetVertex(2).uv0, (engine::Vector4{1, 1, 0, 0}));
    EXPECT_EQ(mesh.GetVertex(0).color, (Color32{255, 0, 0, 255}));

    RunFrames(2);
    EXPECT_EQ(image->RebuildCount(), 1) << "a clean graphic is not rebuilt";
    image->SetColor({1, 0, 0, 1});
    RunFrames(1);
    EXPECT_EQ(image->RebuildCount(), 1) << "setting the same colour marks nothing";
}

TEST_F(GraphicTest, InactiveGraphicsWaitUntilTheyAreActive) {
    TextureImage* image = MakeImage();
    image->Owner().SetActive(false);
    RunFrames(2);
    // Two whole frames pass without a rebuild; the first frame after activation then does exactly
    // one.
    EXPECT_EQ(image->RebuildCount(), 0);
    image->Owner().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(image->RebuildCount(), 1);
}

TEST_F(GraphicTest, ResizingTheRectMarksTheGraphicsOfTheSubtree) {
    TextureImage* parent = MakeImage("Parent");
    SceneObject* childObject = world.CreateObject("Child", &parent->Owner());
    auto* childRect = childObject->AddComponent<engine::UiRect>();
    // Anchors from 0 to 1 with no size delta stretch the child over its parent, so resizing the
    // parent resizes the child although its own fields stay the same.
    childRect->SetAnchorMin({0, 0});
    childRect->SetAnchorMax({1, 1});
    childRect->SetSizeDelta({0, 0});
    auto* child = childObject->AddComponent<TextureImage>();
    RunFrames(1);
    UiRect::Of(parent->Owner())->SetSizeDelta({200, 50});
    // The mark is set by the resize itself, before a frame runs, and on a child that was not
    // touched directly.
    EXPECT_TRUE(child->IsDirty());
    RunFrames(1);
    // The parent is now 200 by 50, so the stretched child's top-right corner lies at (100, 25).
    EXPECT_EQ(child->GetMesh().GetVertex(2).position, (Vector3{100, 25, 0}));
}

TEST_F(GraphicTest, MeshEffectsRunInComponentOrderWhileActive) {
    TextureImage* image = MakeImage();
    std::vector<float> ran;
    auto* first = image->Owner().AddComponent<Shift>(1.0f, &ran);
    image->Owner().AddComponent<Shift>(10.0f, &ran);
    RunFrames(1);
    EXPECT_EQ(ran, (std::vector<float>{1, 10}));
    // Both shifts add up: -50 + 1 + 10 = -39.
    EXPECT_EQ(image->GetMesh().GetVertex(0).position.x, -50 + 11);

    ran.clear();
    first->SetEnabled(false);
    EXPECT_TRUE(image->IsDirty()) << "turning an effect off marks the graphic";
    RunFrames(1);
    EXPECT_EQ(ran, (std::vector<float>{10}));
    // The rebuild starts from a fresh quad: -50 + 10 = -40. Had the effect run on the old mesh,
    // the result would be -39 + 10 = -29.
    EXPECT_EQ(image->GetMesh().GetVertex(0).position.x, -50 + 10);
}

TEST_F(GraphicTest, AMeshWithMissingVerticesIsDroppedAndLogged) {
    TextureImage* image = MakeImage();
    image->Owner().AddComponent<BrokenEffect>();
    // Rebuilds at once, without waiting for the UI phase of a frame.
    image->RebuildNow();
    // The whole mesh is dropped, not just the bad triangle, and the failure is one logged error,
    // not an exception.
    EXPECT_EQ(image->GetMesh().VertexCount(), 0u);
    EXPECT_EQ(log.Count(engine::LogKind::Error), 1u);
}

TEST_F(GraphicTest, AThrowingPopulationOrEffectIsLoggedOnceAndTheOthersStillRebuild) {
    // The creation order matters: this graphic fails first, the one with the effect second, and
    // the plain one comes last, so its rebuild shows that earlier failures do not stop the pass.
    auto* failing = MakeUi("Failing", {0, 0}, {10, 10})->AddComponent<FailingGraphic>();
    TextureImage* withEffect = MakeImage("WithEffect");
    withEffect->Owner().AddComponent<ThrowingEffect>();
    TextureImage* plain = MakeImage("Plain");
    RunFrames(1);
    EXPECT_EQ(plain->RebuildCount(), 1);
    EXPECT_EQ(plain->GetMesh().VertexCount(), 4u);
    for (engine::Graphic* g : std::initializer_list<engine::Graphic*>{failing, withEffect}) {
        // The mark is cleared even though the rebuild failed. If it stayed, the same exception
        // would be logged again in each later frame.
        EXPECT_FALSE(g->IsDirty());
        EXPECT_EQ(g->GetMesh().VertexCount(), 0u);
    }
    const auto exceptions = log.OfKind(engine::LogKind::Exception);
    ASSERT_EQ(exceptions.size(), 2u);
    EXPECT_NE(exceptions[0].text.find("no glyphs"), std::string::npos);
    // The trace text names the object, so the entry can be matched to the graphic that failed.
    EXPECT_NE(exceptions[0].stackTrace.find("Failing"), std::string::npos);
    EXPECT_NE(exceptions[1].text.find("effect broke"), std::string::npos);

    RunFrames(3);  // nothing marked them again: no more lines
    EXPECT_EQ(log.Count(engine::LogKind::Exception), 2u);
    // The two broken graphics stay unmarked here, so rebuilding a neighbour does not retry them.
    plain->SetColor(Color::Black());
    RunFrames(1);
    EXPECT_EQ(plain->RebuildCount(), 2);

    failing->fail = false;  // mended: the next mark rebuilds it
    failing->SetVerticesDirty();
    RunFrames(1);
    EXPECT_EQ(failing->GetMesh().VertexCount(), 4u);
}

TEST_F(GraphicTest, CanvasGroupAlphaReachesTheVertexColours) {
    SceneObject* outer = MakeUi("Outer", {0, 0}, {300, 300});
    SceneObject* inner = MakeUi("Inner", {0, 0}, {200, 200}, outer);
    TextureImage* image = MakeImage("Image", inner);
    image->SetColor({1, 1, 1, 0.8f});
    auto* outerGroup = outer->AddComponent<engine::UiGroup>();
    auto* innerGroup = inner->AddComponent<engine::UiGroup>();
    // Runs one frame so that the latest change reaches the mesh, checks that the vertices agree on
    // one colour, and returns its alpha.
    const auto alphaNow = [&] {
        RunFrames(1);
        const MeshBuilder& mesh = image->GetMesh();
        for (std::size_t i = 1; i < mesh.VertexCount(); ++i) EXPECT_EQ(mesh.GetVertex(i).color, mesh.GetVertex(0).color);
        // Groups fade the alpha alone; red stays at full strength.
        EXPECT_EQ(mesh.GetVertex(0).color.r, 255);
        return static_cast<int>(mesh.GetVertex(0).color.a);
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        int alpha;
    };
    // The steps build on each other and must keep their order. With colour alpha 0.8, one group at
    // 0.5 gives 0.8 * 0.5 * 255 = 102, and two give 51. The two later results of 102 have
    // different causes: first the inner group counts alone, then the outer one does.
    const Step steps[] = {
        {"no fading yet", [] {}, 204},  // 0.8 * 255
        {"outer half", [&] { outerGroup->SetAlpha(0.5f); }, 102},
        {"both half", [&] { innerGroup->SetAlpha(0.5f); }, 51},
        {"inner ignores its parents", [&] { innerGroup->SetIgnoreParentGroups(true); }, 102},
        {"inner disabled", [&] { innerGroup->SetEnabled(false); }, 102},  // the outer one applies again
        {"outer hidden", [&] { outerGroup->SetAlpha(0); }, 0},
        {"outer disabled", [&] { outerGroup->SetEnabled(false); }, 204},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(alphaNow(), step.alpha) << step.what;
    }
}

TEST_F(GraphicTest, MaterialIsTheOwnOneOrTheDefault) {
    TextureImage* image = MakeImage();
    EXPECT_EQ(image->OwnMaterial(), nullptr);
    // Without a material of its own the graphic falls back to the shared default, while
    // OwnMaterial still reports null.
    EXPECT_EQ(image->GetMaterial(), engine::Material::DefaultUi());
    EXPECT_EQ(image->GetMaterial()->GetShader()->Name(), "UI/Default");
    auto own = std::make_shared<engine::Material>(engine::Shader::Register("Test/Own"));
    // Earlier setup may have marked the material already, so the test compares against this count
    // instead of a fixed number.
    const int before = image->GetDirtyCounts().material;
    image->SetMaterial(own);
    EXPECT_EQ(image->GetMaterial(), own);
    EXPECT_EQ(image->GetDirtyCounts().material, before + 1);
    image->SetMaterial(nullptr);
    EXPECT_EQ(image->GetMaterial(), engine::Material::DefaultUi());
    // Shaders are registered through a static call, outside the fixture's world, so the
    // registration is cleared here to keep it out of later tests.
    engine::Shader::ResetForTest();
}

TEST_F(GraphicTest, TheDefaultMaterialRefusesWritesWithOneErrorEach) {
    TextureImage* image = MakeImage();
    const std::shared_ptr<engine::Material> shared = image->GetMaterial();
    ASSERT_TRUE(shared->IsReadOnly());
    // Four setters are tried, one of each kind. Each is refused without throwing and logs one
    // error, which gives the count of four below.
    shared->SetFloat("_Radius", 0.5f);
    shared->SetColor("_Color", Color::Black());
    shared->SetVector("_Rect", {1, 2, 3, 4});
    shared->SetMainTexture(engine::Texture::White());
    EXPECT_FALSE(shared->HasProperty("_Radius"));
    // A colour that was never stored reads as Clear, so this shows that the black was not written.
    EXPECT_EQ(shared->GetColor("_Color"), Color::Clear());
    EXPECT_FALSE(shared->HasProperty("_Rect"));
    EXPECT_EQ(shared->MainTexture(), nullptr);
    const auto errors = log.OfKind(engine::LogKind::Error);
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0].text,
              "Material \"Default UI Material\" is shared and read-only: SetFloat(\"_Radius\") was refused; "
              "change a "
              "material of the graphic's own (Graphic::EditableMaterial)");
    // SetMainTexture is reported as a write to the "_MainTex" texture property, not under its own
    // name.
    EXPECT_NE(errors[3].text.find("SetTexture(\"_MainTex\")"), std::string::npos);
}

TEST_F(GraphicTest, EditableMaterialIsACopyMadeOnceAndKept) {
    TextureImage* image = MakeImage();
    TextureImage* other = MakeImage("Other");
    RunFrames(1);
    const int before = image->GetDirtyCounts().material;
    // The first call copies the material in use, makes the copy the graphic's own and marks the
    // material dirty once.
    const std::shared_ptr<engine::Material> own = image->EditableMaterial();
    EXPECT_NE(own, engine::Material::DefaultUi());
    EXPECT_FALSE(own->IsReadOnly());
    EXPECT_EQ(own->GetShader(), engine::Material::DefaultUi()->GetShader());
    EXPECT_EQ(image->GetMaterial(), own);
    EXPECT_EQ(image->GetDirtyCounts().material, before + 1);
    EXPECT_EQ(image->EditableMaterial(), own);  // kept, not copied again
    own->SetFloat("_Radius", 0.5f);
    EXPECT_EQ(image->GetMaterial()->GetFloat("_Radius"), 0.5f);
    // The other image still draws with the shared default, so the write above reached one graphic
    // only.
    EXPECT_EQ(other->GetMaterial(), engine::Material::DefaultUi());
    EXPECT_FALSE(engine::Material::DefaultUi()->HasProperty("_Radius"));
    EXPECT_EQ(log.Count(engine::LogKind::Error), 0u);

    // A material set later (a template's shared one) is copied in its turn, never written.
    auto templateMaterial = std::make_shared<engine::Material>(engine::Shader::Register("Test/Template"));
    templateMaterial->SetFloat("_Radius", 0.25f);
    image->SetMaterial(templateMaterial);
    const std::shared_ptr<engine::Material> second = image->EditableMaterial();
    // The earlier copy does not count any more: the material now in use came from outside, so a
    // new copy is made, with its property values carried over.
    EXPECT_NE(second, templateMaterial);
    EXPECT_EQ(second->GetFloat("_Radius"), 0.25f);
    // Writes to the copy alone; the template's value of 0.25 must survive, since other graphics
    // may draw with it.
    second->SetFloat("_Radius", 1);
    EXPECT_EQ(templateMaterial->GetFloat("_Radius"), 0.25f);

    // A clone draws with the same material until it asks for its own.
    TextureImage* clone = world.Instantiate(*image);
    EXPECT_EQ(clone->GetMaterial(), second);
    // The clone points at the image's copy but does not count as its owner, so asking for an
    // editable one makes another copy.
    EXPECT_NE(clone->EditableMaterial(), second);
    // The original keeps its material, so cloning does not cost it its ownership.
    EXPECT_EQ(image->EditableMaterial(), second);
    engine::Shader::ResetForTest();
}

TEST_F(GraphicTest, RaycastsNeedACanvasATargetAndThePermissionOfGroupsAndFilters) {
    TextureImage* image = MakeImage();
    // The image reaches 50 units sideways and 25 up and down from its centre, so (10, 10) lies
    // inside and (60, 0) lies past the right edge.
    const Vector2 inside = Screen({10, 10});
    EXPECT_TRUE(image->HitsScreenPoint(inside, nullptr));
    EXPECT_FALSE(image->HitsScreenPoint(Screen({60, 0}), nullptr));

    image->SetRaycastTarget(false);
    EXPECT_FALSE(image->HitsScreenPoint(inside, nullptr));
    image->SetRaycastTarget(true);

    // The group sits on the canvas object, above the image, and its refusal is passed down to the
    // graphics below.
    auto* outer = canvasObject->AddComponent<engine::UiGroup>();
    outer->SetBlocksRaycasts(false);
    EXPECT_FALSE(image->HitsScreenPoint(inside, nullptr));
    auto* inner = image->Owner().AddComponent<engine::UiGroup>();
    inner->SetIgnoreParentGroups(true);
    EXPECT_TRUE(image->HitsScreenPoint(inside, nullptr)) << "the inner group ignores the outer one";

    // Ignoring parent groups does not shield the image from filters: this one sits on the canvas
    // object and still refuses the hit.
    auto* filter = canvasObject->AddComponent<RejectAll>();
    EXPECT_FALSE(image->HitsScreenPoint(inside, nullptr)) << "filters of ancestors apply";
    filter->SetEnabled(false);
    EXPECT_TRUE(image->HitsScreenPoint(inside, nullptr));

    SceneObject* loose = world.CreateObject("NoCanvas");
    auto* orphan = loose->AddComponent<TextureImage>();
    // Made very large so that its size cannot be what explains the miss.
    UiRect::Of(*loose)->SetSizeDelta({2000, 2000});
    EXPECT_FALSE(orphan->HitsScreenPoint(inside, nullptr)) << "a graphic without a canvas is never hit";
}
