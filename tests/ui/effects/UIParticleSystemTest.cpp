/*
 * Drives UIParticleSystem with hand-placed particles and checks the quads it writes into its UI
 * mesh. Make builds an object whose particle system emits nothing, Script hands that system its
 * particles, and Rebuilt forces a rebuild and returns the mesh to compare. Other tests run whole
 * frames instead, to see simulation, rebuilding and the reaction to a changed material happen in
 * the frame loop. Set-up on creation changes the particle system, so a test that needs another
 * scaling mode sets it after the graphic has been added.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/UiFixture.h"
#include "platform/core/Transform.h"
#include "platform/io/AppFacts.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleSystemRenderer.h"
#include "platform/ui/Material.h"
#include "platform/ui/Shader.h"
#include "platform/ui/Texture.h"
#include "ui/effects/UIParticleSystem.h"

using engine::Curve;
using engine::CurveOrConstant;
using engine::Particle;
using engine::ParticleSystem;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// The remaining lifetime equals the start lifetime, so the particle is at the very start of its
// life unless a test changes it. The alpha of 200 lets a test see that transparency reaches the
// vertices.
Particle At(Vector3 position, float size = 8, float rotation = 0) {
    Particle p;
    p.position = position;
    p.startSize = size;
    p.rotation = rotation;
    p.startColor = {255, 0, 0, 200};
    p.startLifetime = 1;
    p.remainingLifetime = 1;
    return p;
}

Vector2 Xy(const engine::UiVertex& v) { return {v.position.x, v.position.y}; }

}  // namespace

class UIParticleSystemTest : public UiFixture {
  protected:
    // The playing state and the shaders are reset through static calls, so they outlive the
    // fixture's world. Resetting them in the destructor also covers a test that an ASSERT has
    // ended early.
    ~UIParticleSystemTest() override {
        engine::AppFacts::ResetForTest();
        engine::Shader::ResetForTest();
    }

    // A UI object at (100, 50) from the canvas centre with a particle system that does not
    // emit, then the UI particle system.
    UIParticleSystem* Make(int maxParticles = 1000) {
        object = MakeUi("Fx", {100, 50}, {200, 200});
        system = object->AddComponent<ParticleSystem>();
        // With emission off the mesh holds scripted particles alone, which makes exact vertex
        // counts possible.
        system->Emission().enabled = false;
        // Set before the graphic is added, because the graphic caps this maximum and sizes its
        // particle buffer when it is created.
        system->Main().maxParticles = maxParticles;
        return object->AddComponent<UIParticleSystem>();
    }
    // Gives a reference to the graphic's mesh, not a copy, so the values have to be read before
    // the next rebuild.
    const engine::MeshBuilder& Rebuilt(UIParticleSystem& graphic) {
        graphic.RebuildNow();
        return graphic.GetMesh();
    }
    void Script(std::vector<Particle> particles) { system->SetParticles(particles); }

    // Both pointers follow the object made last; a test that makes several objects in a loop loses
    // the earlier ones here.
    engine::SceneObject* object = nullptr;
    ParticleSystem* system = nullptr;
};

TEST_F(UIParticleSystemTest, TheMaximumIsCappedAndTheBufferSizedToIt) {
    struct Case {
        int systemMax;
        int cap;
        int expected;
    };
    // The result is the smaller of the two limits, with a negative cap counting as 0: 100 under a
    // cap of 15 gives 15, 10 under 15 stays 10, and 100 under -3 gives 0.
    for (Case c : {Case{100, 15, 15}, Case{10, 15, 10}, Case{100, -3, 0}}) {
        engine::SceneObject* tpl = world.CreateTemplate("Fx");
        auto* s = tpl->AddComponent<ParticleSystem>();
        s->Main().maxParticles = c.systemMax;
        // The cap is set on a template so that it is already in place when the copy made from it
        // sets itself up.
        tpl->AddComponent<UIParticleSystem>()->maxParticleCount = c.cap;
        engine::SceneObject* copy = world.Instantiate(*tpl, canvasObject);
        auto* graphic = copy->GetComponent<UIParticleSystem>();
        EXPECT_EQ(copy->GetComponent<ParticleSystem>()->Main().maxParticles, c.expected) << c.systemMax;
        EXPECT_EQ(graphic->ParticleBufferSize(), static_cast<std::size_t>(c.expected)) << c.systemMax;
        // The copy has to use the particle system on its own object, not the one on the template.
        EXPECT_EQ(graphic->GetParticleSystem(), copy->GetComponent<ParticleSystem>());
        EXPECT_TRUE(graphic->IsEnabled());
    }
}

TEST_F(UIParticleSystemTest, CreationTakesOverTheSystemAndItsRenderer) {
    object = MakeUi("Fx", {0, 0}, {100, 100});
    system = object->AddComponent<ParticleSystem>();
    // Starts from a mode other than the expected one, so that the change to Hierarchy can be seen.
    system->Main().scalingMode = engine::ParticleScalingMode::Shape;
    auto* renderer = object->AddComponent<engine::ParticleSystemRenderer>();
    // A material that is not null, so that the null found afterwards shows that the renderer's
    // material was taken away.
    renderer->SetMaterial(std::make_shared<engine::Material>(nullptr));
    auto* graphic = object->AddComponent<UIParticleSystem>();
    EXPECT_FALSE(renderer->IsEnabled());
    EXPECT_EQ(renderer->GetMaterial(), nullptr);
    EXPECT_EQ(system->Main().scalingMode, engine::ParticleScalingMode::Hierarchy);
    EXPECT_FALSE(graphic->RaycastTarget());
    EXPECT_EQ(graphic->CurrentMaterial(), engine::Material::DefaultUi());
    EXPECT_EQ(graphic->MainTexture(), engine::Texture::White());  // "_MainTex" without a texture

    // Without a particle system on the object the graphic switches itself off, yet it still stops
    // taking raycasts.
    auto* lone = MakeUi("Lone", {0, 0}, {100, 100})->AddComponent<UIParticleSystem>();
    EXPECT_FALSE(lone->IsEnabled());
    EXPECT_FALSE(lone->RaycastTarget());
    EXPECT_EQ(lone->GetMesh().VertexCount(), 0u);
}

TEST_F(UIParticleSystemTest, AnUnturnedParticleIsASquareOfItsSizeColourAndTheWholeTexture) {
    UIParticleSystem* graphic = Make();
    Script({At({10, 20, 5}, 8)});
    const engine::MeshBuilder& mesh = Rebuilt(*graphic);
    ASSERT_EQ(mesh.VertexCount(), 4u);
    ASSERT_EQ(mesh.IndexCount(), 6u);
    // Half the size is 4, so the centre (10, 20) gives x from 6 to 14 and y from 16 to 24. The
    // corners run bottom left, top left, top right, bottom right, and the depth of 5 is dropped.
    const Vector2 corners[4] = {{6, 16}, {6, 24}, {14, 24}, {14, 16}};
    const Vector4 uvs[4] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        const engine::UiVertex& v = mesh.GetVertex(i);
        EXPECT_EQ(Xy(v), corners[i]) << i;
        EXPECT_EQ(v.position.z, 0) << i;
        EXPECT_EQ(v.uv0, uvs[i]) << i;
        EXPECT_EQ(v.color, (engine::Color32{255, 0, 0, 200})) << i;
        EXPECT_EQ(v.normal, engine::UiVertex::Default().normal) << i;
    }
}

TEST_F(UIParticleSystemTest, RotationTurnsTheQuadClockwiseAndAFullTurnMatchesNone) {
    UIParticleSystem* graphic = Make();
    // Four particles at one place give blocks of four vertices: 0 to 3 unturned, 4 to 7 turned by
    // 360 degrees, 8 to 11 by 90 and 12 to 15 by -720.
    Script(
        {At({10, 20, 0}, 8, 0), At({10, 20, 0}, 8, 360), At({10, 20, 0}, 8, 90), At({10, 20, 0}, 8, -720)});
    const engine::MeshBuilder& mesh = Rebuilt(*graphic);
    ASSERT_EQ(mesh.VertexCount(), 16u);
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t turned : {4u, 12u}) {
            // Compared with a tolerance, since sine and cosine of a full turn in floats need not
            // come out as exactly 0 and 1.
            EXPECT_NEAR(mesh.GetVertex(turned + i).position.x, mesh.GetVertex(i).position.x, 1e-4f) << i;
            EXPECT_NEAR(mesh.GetVertex(turned + i).position.y, mesh.GetVertex(i).position.y, 1e-4f) << i;
        }
    }
    // A quarter turn clockwise: the bottom-left corner moves to the top-left.
    const Vector2 quarter[4] = {{6, 24}, {14, 24}, {14, 16}, {6, 16}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(mesh.GetVertex(8 + i).position.x, quarter[i].x, 1e-4f) << i;
        EXPECT_NEAR(mesh.GetVertex(8 + i).position.y, quarter[i].y, 1e-4f) << i;
        EXPECT_EQ(mesh.GetVertex(8 + i).uv0, mesh.GetVertex(i).uv0) << i;  // the texture turns along
    }
}

TEST_F(UIParticleSystemTest, WorldSpaceParticlesAreTakenIntoTheRectsLocalSpace) {
    UIParticleSystem* graphic = Make();
    object->Transform().SetLocalScale({2, 2, 1});
    const Vector3 origin = object->Transform().Position();
    // The offset of (20, 10) in world units becomes (10, 5) under the scale of 2, while the size
    // of 4 is not divided.
    Script({At(origin + Vector3{20, 10, 0}, 4)});

    system->Main().simulationSpace = engine::ParticleSimulationSpace::World;
    EXPECT_EQ(Xy(Rebuilt(*graphic).GetVertex(0)), (Vector2{8, 3}));  // (10, 5) less half the size
    system->Main().simulationSpace = engine::ParticleSimulationSpace::Local;
    // In local space the same numbers are used untouched, so the corner is the scripted position
    // less half the size: 20 - 2 = 18 and 10 - 2 = 8 past the origin.
    EXPECT_EQ(Xy(Rebuilt(*graphic).GetVertex(0)), (Vector2{origin.x + 18, origin.y + 8}));

    // A scale of 0 on one axis cannot be inverted, so no local position exists for a world-space
    // particle.
    object->Transform().SetLocalScale({0, 2, 1});  // collapsed: nothing to see in world space
    system->Main().simulationSpace = engine::ParticleSimulationSpace::World;
    EXPECT_EQ(Rebuilt(*graphic).VertexCount(), 0u);
}

TEST_F(UIParticleSystemTest, ShapeScalingDividesThePositionByTheCanvasScaleFactor) {
    UIParticleSystem* graphic = Make();
    canvas->SetScaleFactor(2);
    Script({At({10, 20, 0}, 8)});
    // Has to come after Make, because adding the graphic sets the mode to Hierarchy. The canvas
    // factor of 2 turns (10, 20) into (5, 10), and half the size of 8 leads to the corner (1, 6).
    system->Main().scalingMode = engine::ParticleScalingMode::Shape;
    EXPECT_EQ(Xy(Rebuilt(*graphic).GetVertex(0)), (Vector2{1, 6}));  // (5, 10), the size unchanged
    system->Main().scalingMode = engine::ParticleScalingMode::Hierarchy;
    EXPECT_EQ(Xy(Rebuilt(*graphic).GetVertex(0)), (Vector2{6, 16}));
}

// Sheets of 4 x 2 tiles: frame n is column n % 4, row n / 4, each 0.25 x 0.5 of the texture.
TEST_F(UIParticleSystemTest, TextureSheetFramesFollowTheFrameOverTimeSetting) {
    using Sheet = ParticleSystem::TextureSheetAnimationModule;
    struct Case {
        std::string name;
        std::function<void(Sheet&)> set;
        float remaining;  // of a start lifetime of 1 (0 start lifetime where noted)
        // The tile as left u, bottom v, right u and top v. Row 0 starts at v 0, so frame 4, the
        // first of row 1, has v from 0.5 to 1.
        Vector4 expected;
        // Whether the sheet is set up before or after the graphic is added; the first two cases
        // expect the same tile either way.
        bool beforeCreation = false;
        float startLifetime = 1;
    };
    const auto wholeSheet = [](Sheet& s) {
        s.enabled = true;
        s.numTilesX = 4;
        s.numTilesY = 2;
    };
    // The life fraction is 1 - remaining / start, and over the whole sheet it is multiplied by 8
    // tiles and truncated. With 0.8 left that is 0.2 * 8 = 1.6, so frame 1; with two cycles, 0.375
    // * 2 * 8 = 6. A fraction of 1 gives 8, which wraps round to frame 0.
    const std::vector<Case> cases{
        {"half life, linear, whole sheet: frame 4", wholeSheet, 0.5f, {0, 0.5f, 0.25f, 1}, true},
        {"the same set after creation", wholeSheet, 0.5f, {0, 0.5f, 0.25f, 1}},
        {"early in life: frame 1", wholeSheet, 0.8f, {0.25f, 0, 0.5f, 0.5f}},
        {"two cycles at 0.375: frame 6",
         [&](Sheet& s) {
             wholeSheet(s);
             s.cycleCount = 2;
         },
         0.625f,
         {0.5f, 0.5f, 0.75f, 1}},
        {"single row 1 at half life: frame 6",
         [&](Sheet& s) {
             wholeSheet(s);
             s.animation = engine::ParticleSheetAnimation::SingleRow;
             // Within a single row the fraction spans its 4 columns: 0.5 * 4 is column 2, and row
             // 1 adds 4.
             s.rowIndex = 1;
         },
         0.5f,
         {0.5f, 0.5f, 0.75f, 1}},
        {"a negative row stays on the sheet: frame 2",
         [&](Sheet& s) {
             wholeSheet(s);
             s.animation = engine::ParticleSheetAnimation::SingleRow;
             // The expected tile is column 2 in the upper half, so row -1 of two rows lands on row
             // 1 and the coordinates stay within the texture.
             s.rowIndex = -1;
         },
         0.5f,
         {0.5f, 0.5f, 0.75f, 1}},
        {"the lower curve comes first: 0.25 gives frame 2",
         [&](Sheet& s) {
             wholeSheet(s);
             // At half life the first curve gives 0.25, or frame 2, and the second 0.5, or frame
             // 4, so the expected tile tells which of them was read.
             s.frameOverTime =
                 CurveOrConstant::BetweenCurves(Curve({{0, 0.25f, 0, 0}}), Curve::Linear(0, 0, 1, 1));
         },
         0.5f,
         {0.5f, 0, 0.75f, 0.5f}},
        {"a constant less the life left: 0.75 - 0.5 gives frame 2",
         [&](Sheet& s) {
             wholeSheet(s);
             s.frameOverTime = CurveOrConstant::FromConstant(0.75f);
         },
         0.5f,
         {0.5f, 0, 0.75f, 0.5f}},
        {"a zero constant uses the life fraction: frame 6",
         [&](Sheet& s) {
             wholeSheet(s);
             s.frameOverTime = CurveOrConstant::FromConstant(0);
         },
         0.25f,
         {0.5f, 0.5f, 0.75f, 1}},
        {"no start lifetime counts as the end of life: frame 0",
         wholeSheet,
         0.5f,
         {0, 0, 0.25f, 0.5f},
         false,
         0},
        {"no tiles: the sheet counts as off",
         [&](Sheet& s) {
             wholeSheet(s);
             // Without columns there is no tile width to work out, so the quad keeps the whole
             // texture.
             s.numTilesX = 0;
         },
         0.5f,
         {0, 0, 1, 1}},
        {"disabled", [](Sheet& s) { s.numTilesX = 4; }, 0.5f, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        object = MakeUi("Fx", {0, 0}, {100, 100});
        system = object->AddComponent<ParticleSystem>();
        system->Emission().enabled = false;
        if (c.beforeCreation) c.set(system->TextureSheetAnimation());
        auto* graphic = object->AddComponent<UIParticleSystem>();
        if (!c.beforeCreation) c.set(system->TextureSheetAnimation());
        Particle p = At({0, 0, 0});
        p.startLifetime = c.startLifetime;
        p.remainingLifetime = c.remaining;
        Script({p});
        const engine::MeshBuilder& mesh = Rebuilt(*graphic);
        ASSERT_EQ(mesh.VertexCount(), 4u) << c.name;
        // Same corner order as an unturned quad: bottom left, top left, top right, bottom right.
        EXPECT_EQ(mesh.GetVertex(0).uv0, (Vector4{c.expected.x, c.expected.y, 0, 0})) << c.name;
        EXPECT_EQ(mesh.GetVertex(1).uv0, (Vector4{c.expected.x, c.expected.w, 0, 0})) << c.name;
        EXPECT_EQ(mesh.GetVertex(2).uv0, (Vector4{c.expected.z, c.expected.w, 0, 0})) << c.name;
        EXPECT_EQ(mesh.GetVertex(3).uv0, (Vector4{c.expected.z, c.expected.y, 0, 0})) << c.name;
    }
}

TEST_F(UIParticleSystemTest, EachFrameSimulatesByTheUnscaledTimeAndRebuildsTheQuads) {
    // The result must be the same for both values of the flag.
    for (bool fixedTime : {true, false}) {
        UIParticleSystem* graphic = Make();
        graphic->fixedTime = fixedTime;
        Particle p = At({0, 0, 0});
        p.velocity = {16, 0, 0};
        Script({p, At({0, 0, 0})});
        // Scaled time stands still at 0, so any movement below has to come from unscaled time.
        world.SetTimeScale(0);
        RunFrames(1);
        EXPECT_EQ(system->SimulatedTime(), 0.0625) << fixedTime;
        ASSERT_EQ(graphic->GetMesh().VertexCount(), 8u) << fixedTime;
        // One frame of 0.0625 seconds at a speed of 16 moves the particle by 1, taking its left
        // edge from -4 to -3.
        EXPECT_EQ(Xy(graphic->GetMesh().GetVertex(0)), (Vector2{-3, -4})) << fixedTime;  // moved by 1
        world.SetTimeScale(1);
    }
}

TEST_F(UIParticleSystemTest, OutsidePlayNothingIsSimulatedButTheQuadsAreRebuilt) {
    UIParticleSystem* graphic = Make();
    Script({At({0, 0, 0})});
    engine::AppFacts::SetPlaying(false);
    // This first frame takes the initial rebuild out of the count, so that the next two frames
    // show one rebuild each.
    RunFrames(1);
    const int rebuilds = graphic->RebuildCount();
    RunFrames(2);
    EXPECT_EQ(system->SimulatedTime(), 0);
    EXPECT_EQ(graphic->RebuildCount(), rebuilds + 2);
    EXPECT_EQ(graphic->GetMesh().VertexCount(), 4u);
}

TEST_F(UIParticleSystemTest, AReplacedMaterialReinitialisesAtTheNextLatePassAndItsTextureFollows) {
    UIParticleSystem* graphic = Make();
    RunFrames(1);
    // Re-initialising sets the scaling mode back to hierarchy: a mark of when it happens.
    system->Main().scalingMode = engine::ParticleScalingMode::Shape;
    RunFrames(3);  // the default material has "_MainTex" but no texture: nothing changed
    EXPECT_EQ(system->Main().scalingMode, engine::ParticleScalingMode::Shape);

    auto sheet = std::make_shared<engine::Texture>("Sheet", 8, 4);
    auto material =
        std::make_shared<engine::Material>(engine::Shader::Find(engine::Shader::kDefaultUiShader));
    material->SetMainTexture(sheet);
    graphic->SetMaterial(material);
    // Setting the material does not switch the texture at once; the old one stays until the next
    // frame's late pass has run.
    EXPECT_EQ(graphic->MainTexture(), engine::Texture::White());
    RunFrames(1);
    EXPECT_EQ(graphic->CurrentMaterial(), material);
    EXPECT_EQ(graphic->MainTexture(), sheet);
    EXPECT_EQ(system->Main().scalingMode, engine::ParticleScalingMode::Hierarchy);

    // The material's texture changing re-initialises too.
    system->Main().scalingMode = engine::ParticleScalingMode::Shape;
    auto other = std::make_shared<engine::Texture>("Other", 8, 4);
    // The material object stays the same here, so comparing materials alone would miss this
    // change.
    material->SetMainTexture(other);
    RunFrames(1);
    EXPECT_EQ(graphic->MainTexture(), other);
    EXPECT_EQ(system->Main().scalingMode, engine::ParticleScalingMode::Hierarchy);
}

TEST_F(UIParticleSystemTest, ALostParticleSystemLeavesTheGraphicEmpty) {
    UIParticleSystem* graphic = Make();
    Script({At({0, 0, 0})});
    // From here on the fixture's system pointer refers to a destroyed component and must not be
    // used, which also rules out Script.
    world.DestroyImmediate(system);
    // A new material forces the set-up to run again, this time with no particle system to find.
    graphic->SetMaterial(std::make_shared<engine::Material>(engine::Material::DefaultUi()->GetShader()));
    RunFrames(2);  // re-initialises without a system
    EXPECT_EQ(graphic->GetParticleSystem(), nullptr);
    EXPECT_EQ(graphic->GetMesh().VertexCount(), 0u);
}

TEST_F(UIParticleSystemTest, AnInactiveObjectBuildsNoQuads) {
    UIParticleSystem* graphic = Make();
    Script({At({0, 0, 0})});
    EXPECT_EQ(Rebuilt(*graphic).VertexCount(), 4u);
    // The parent is switched off, not the object itself, and even an explicit rebuild then has to
    // empty the mesh.
    canvasObject->SetActive(false);
    EXPECT_EQ(Rebuilt(*graphic).VertexCount(), 0u);
}
