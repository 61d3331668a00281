/*
 * Pins the image pass of a Camera: the frame goes through the enabled image effects on the
 * camera's object, in component order, and the last result becomes the output. An effect draws
 * with RenderTexture::Blit, which copies the source and then lets the material's shader program
 * change the copy. The camera keeps a record of the blits of its latest pass, which the tests read
 * along with the texels. A world frame runs the pass by itself; most tests call RenderImagePass
 * directly to look at one pass alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/WorldFixture.h"
#include "platform/ui/Camera.h"
#include "platform/ui/ImageEffect.h"
#include "platform/ui/Material.h"
#include "platform/ui/RenderTexture.h"
#include "platform/ui/Shader.h"

using engine::Color32;
using engine::RenderTexture;
using engine::Texture;

namespace {

// Draws through its material, writing its tag into "_tag" first; may throw instead.
class TaggingEffect : public engine::Cloneable<TaggingEffect, engine::ImageEffect> {
  public:
    std::shared_ptr<engine::Material> material;
    float tag = 0;
    bool fail = false;
    void OnRenderImage(const std::shared_ptr<const Texture>& source,
                       const std::shared_ptr<RenderTexture>& destination) override {
        // Throws before the blit, so the destination is left undrawn.
        if (fail) throw std::runtime_error("shader compile");
        // Must come before the blit, because the shader program reads "_tag" while the blit runs.
        if (material) material->SetFloat("_tag", tag);
        RenderTexture::Blit(source, destination, material);
    }
};

// A shader whose image program adds "_tag" to every red channel.
std::shared_ptr<engine::Shader> AddRedShader() {
    auto shader = engine::Shader::Register("Test/AddRed", {"_tag"});
    shader->SetImageProgram([](const Texture&, Texture& destination, const engine::Material& material) {
        // The program starts from the destination's texels, not the source's. This works because
        // the blit has already copied the source there.
        std::vector<Color32> texels = destination.Texels();
        for (Color32& c : texels) c.r = static_cast<std::uint8_t>(c.r + material.GetFloat("_tag"));
        destination.SetTexels(std::move(texels));
    });
    return shader;
}

std::shared_ptr<Texture> Picture(Color32 color) {
    auto t = std::make_shared<Texture>("Frame", 2, 1);
    t->SetTexels({color, color});
    return t;
}

}  // namespace

class ImagePassTest : public WorldFixture {
  protected:
    // Done in the destructor so that the registered shaders are cleared even when an ASSERT ends a
    // test early.
    ~ImagePassTest() override { engine::Shader::ResetForTest(); }

    engine::Camera* MakeCamera() {
        auto* camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
        // Matches the 2 by 1 pictures used as frames; a blit between different sizes is refused.
        camera->SetPixelSize({2, 1});
        return camera;
    }
};

TEST_F(ImagePassTest, WithoutEffectsTheFrameReachesTheScreenUntouched) {
    engine::Camera* camera = MakeCamera();
    camera->SetFrame(Picture({10, 20, 30, 255}));
    camera->RenderImagePass();
    // The very same texture object comes out: without effects no copy is made.
    EXPECT_EQ(camera->OutputFrame(), camera->Frame());
    EXPECT_TRUE(camera->LastPassBlits().empty());

    camera->SetFrame(nullptr);  // the default picture: the pixel size, no texels
    EXPECT_EQ(camera->Frame()->Width(), 2);
    EXPECT_EQ(camera->Frame()->Height(), 1);
    EXPECT_FALSE(camera->Frame()->HasTexels());
}

TEST_F(ImagePassTest, EffectsChainInComponentOrderThroughTheirMaterialsPrograms) {
    engine::Camera* camera = MakeCamera();
    auto shader = AddRedShader();
    auto* first = camera->Owner().AddComponent<TaggingEffect>();
    first->material = std::make_shared<engine::Material>(shader);
    first->tag = 5;
    auto* skipped = camera->Owner().AddComponent<TaggingEffect>();
    // The effects share one material and each writes its own tag into it, so the value at the time
    // of the draw counts, not the final one.
    skipped->material = first->material;
    skipped->SetEnabled(false);
    camera->Owner().AddComponent<TaggingEffect>();  // no material: a plain copy
    auto* second = camera->Owner().AddComponent<TaggingEffect>();
    second->material = first->material;
    second->tag = 7;
    camera->SetFrame(Picture({10, 20, 30, 255}));

    camera->RenderImagePass();
    // Three enabled effects give three blits; the disabled one leaves no entry.
    ASSERT_EQ(camera->LastPassBlits().size(), 3u);
    EXPECT_EQ(camera->LastPassBlits()[0].source, camera->Frame());
    EXPECT_EQ(camera->LastPassBlits()[0].material, first->material);
    // The material's state at each blit, though both write the same shared material.
    EXPECT_EQ(camera->LastPassBlits()[0].materialState->GetFloat("_tag"), 5);
    EXPECT_EQ(camera->LastPassBlits()[1].material, nullptr);
    EXPECT_EQ(camera->LastPassBlits()[2].materialState->GetFloat("_tag"), 7);
    ASSERT_TRUE(camera->OutputFrame()->HasTexels());
    // Red passes through the whole chain: 10 + 5 = 15, copied unchanged by the effect without a
    // material, then 15 + 7 = 22.
    EXPECT_EQ(camera->OutputFrame()->Texels()[1], (Color32{22, 20, 30, 255}));
}

TEST_F(ImagePassTest, TheWorldRunsThePassEveryFrameForActiveEnabledCameras) {
    engine::Camera* camera = MakeCamera();
    auto* effect = camera->Owner().AddComponent<TaggingEffect>();
    engine::Camera* off = MakeCamera();
    off->Owner().AddComponent<TaggingEffect>();
    off->SetEnabled(false);
    RunFrames(3);
    EXPECT_EQ(camera->ImagePassCount(), 3);
    // After three frames there is still one entry, because the record covers the latest pass and
    // does not add up.
    EXPECT_EQ(camera->LastPassBlits().size(), 1u);
    EXPECT_EQ(off->ImagePassCount(), 0);

    effect->SetEnabled(false);
    RunFrames(1);
    // The pass runs and is counted even when no effect is enabled; just its list of blits is
    // empty.
    EXPECT_EQ(camera->ImagePassCount(), 4);
    EXPECT_TRUE(camera->LastPassBlits().empty());
}

TEST_F(ImagePassTest, AThrowingEffectIsLoggedAndItsSourceGoesOn) {
    engine::Camera* camera = MakeCamera();
    auto* broken = camera->Owner().AddComponent<TaggingEffect>();
    broken->fail = true;
    camera->SetFrame(Picture({1, 2, 3, 255}));
    camera->RenderImagePass();
    // The failed effect is skipped: what it was given goes on in place of its result, here the
    // frame itself.
    EXPECT_EQ(camera->OutputFrame(), camera->Frame());
    EXPECT_EQ(log.Count(engine::LogKind::Exception), 1u);
    EXPECT_TRUE(log.Contains("shader compile"));
}

TEST_F(ImagePassTest, BlitRefusesMissingTexturesAndSizeMismatches) {
    auto destination = std::make_shared<RenderTexture>("Target", 2, 2);
    RenderTexture::Blit(Picture({1, 1, 1, 255}), destination);  // 2 x 1 into 2 x 2
    RenderTexture::Blit(nullptr, destination);
    RenderTexture::Blit(Picture({1, 1, 1, 255}), nullptr);
    // A refused blit logs one error and leaves the target alone: nothing is recorded and no texels
    // appear.
    EXPECT_TRUE(destination->Blits().empty());
    EXPECT_FALSE(destination->HasTexels());
    EXPECT_EQ(log.Count(engine::LogKind::Error), 3u);

    // A program only runs over texels: a picture without them stays without.
    auto sized = std::make_shared<RenderTexture>("Target", 2, 1);
    RenderTexture::Blit(std::make_shared<Texture>("Empty", 2, 1), sized,
                        std::make_shared<engine::Material>(AddRedShader()));
    EXPECT_FALSE(sized->HasTexels());
    // The blit itself was valid, so it is recorded although the program had nothing to work on.
    EXPECT_EQ(sized->Blits().size(), 1u);
}

TEST_F(ImagePassTest, AOneShotProgramMayClearItselfWhileItRuns) {
    auto shader = std::make_shared<engine::Shader>("Test/OneShot", std::vector<std::string>{});
    // The program captures a raw pointer because a shared one, stored inside the shader it points
    // to, would keep that shader alive for good. The local shared pointer outlives both blits.
    engine::Shader* raw = shader.get();
    shader->SetImageProgram([raw, tint = std::string("a capture long enough to live on the heap")](
                                const Texture&, Texture& destination, const engine::Material&) {
        // Clears the stored program while it is still running. The blit has to keep the running
        // callable alive until it returns, or the captured string read below would already be
        // destroyed.
        raw->SetImageProgram(nullptr);
        std::vector<Color32> texels = destination.Texels();
        for (Color32& c : texels) c.g = static_cast<std::uint8_t>(tint.size());  // reads its capture
        destination.SetTexels(std::move(texels));
    });
    auto material = std::make_shared<engine::Material>(shader);
    auto destination = std::make_shared<RenderTexture>("Target", 2, 1);
    RenderTexture::Blit(Picture({1, 1, 1, 255}), destination, material);
    // The captured text has 41 characters, while the source's green is 1, so 41 can only come from
    // the program.
    EXPECT_EQ(destination->Texels()[0].g, 41) << "the program ran with its capture";
    EXPECT_FALSE(shader->GetImageProgram()) << "and cleared itself";
    RenderTexture::Blit(Picture({1, 1, 1, 255}), destination, material);
    // The target is reused, so the 1 also shows that the second blit overwrote the earlier result.
    EXPECT_EQ(destination->Texels()[0].g, 1) << "a plain copy from then on";
}
