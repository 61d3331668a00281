/*
 * Tests a mask drawn as eight cells around a rectangular hole. The hole comes from a centre and a
 * size, which are turned into the shares that place the grid's inner lines. They are either
 * written by hand or, once an arrow is set, copied from it while a frame runs, so tests with an
 * arrow run a frame before they look. The arrow also decides about input: presses inside its hole
 * go to what lies beneath, and without a live arrow the mask keeps them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/MeshFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/Texture.h"
#include "ui/graphics/GuideHighlightMask.h"

using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector4;

namespace {

// The hole: upper-right corner of cell (0, 0) and lower-left corner of cell (2, 2), as
// (xMin, yMin, xMax, yMax).
Vector4 Hole(const MeshBuilder& mesh) {
    const auto& low = mesh.GetVertex(2).position;       // cell (0, 0), upper right
    // Cells are written column by column without the centre, so cell (2, 2) is the eighth quad,
    // index 7. This holds only for a mesh of eight quads, so the vertex count has to be right
    // first.
    const auto& high = mesh.GetVertex(4 * 7).position;  // cell (2, 2), lower left
    return {low.x, low.y, high.x, high.y};
}

}  // namespace

class GuideHighlightMaskTest : public MeshFixture {
  protected:
    GuideHighlightMask* MakeMask() {
        return MakeUi("Mask", {0, 0}, {400, 200})->AddComponent<GuideHighlightMask>();
    }
    engine::UiRect* MakeArrow(Vector2 position, Vector2 size) {
        return MakeUi("Arrow", position, size)->GetComponent<engine::UiRect>();
    }
};

TEST_F(GuideHighlightMaskTest, EightCellsAroundAHoleOfSizeAtTheOffsetCentre) {
    struct Case {
        const char* what;
        Vector2 center;
        Vector2 size;
        Vector4 hole;
        Vector2 shares;
        bool overrideSprite = false;
    } cases[] = {
        {"the defaults", {0, 0}, {100, 100}, {-50, -50, 50, 50}, {0.375f, 0.25f}},
        {"moved", {30, -20}, {60, 40}, {0, -40, 60, 0}, {0.425f, 0.4f}},
        {"as large as the mask: the hole fills it", {0, 0}, {400, 200}, {-200, -100, 200, 100}, {0, 0}},
        {"larger than the mask: the cells turn inside out",
         {0, 0},
         {600, 300},
         {-300, -150, 300, 150},
         {-0.25f, -0.25f}},
        {"moved, with a live override sprite over the sprite",
         {30, -20},
         {60, 40},
         {0, -40, 60, 0},
         {0.425f, 0.4f},
         true},
    };
    // The override sprite: u 0.5 to 0.75 and v 0 to 0.5 of its atlas, with a left padding of 10.
    engine::Sprite::Settings part;
    part.rect = {128, 0, 64, 128};
    // The padding moves only the outer left edge, from -200 to -190. Hole and shares are expected
    // as in the moved case without it, so they are measured on the whole rectangle.
    part.padding = {10, 0, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GuideHighlightMask* mask = MakeMask();
        mask->SetSprite(std::make_shared<engine::Sprite>("s", std::make_shared<engine::Texture>("t", 8, 8)));
        if (c.overrideSprite)
            mask->SetOverrideSprite(std::make_shared<engine::Sprite>(
                "part", std::make_shared<engine::Texture>("atlas", 256, 256), part));
        const Vector4 uv = c.overrideSprite ? Vector4{0.5f, 0, 0.75f, 0.5f} : Vector4{0, 0, 1, 1};
        mask->center = c.center;
        mask->size = c.size;
        const MeshBuilder& mesh = Built(mask);
        ASSERT_EQ(mesh.VertexCount(), 32u) << "never a centre cell";
        const Vector4 hole = Hole(mesh);
        EXPECT_NEAR(hole.x, c.hole.x, 1e-4);
        EXPECT_NEAR(hole.y, c.hole.y, 1e-4);
        EXPECT_NEAR(hole.z, c.hole.z, 1e-4);
        EXPECT_NEAR(hole.w, c.hole.w, 1e-4);
        // The shares are results, not settings: they are read after the build because they follow
        // from centre and size.
        EXPECT_FLOAT_EQ(mask->xFillPercent, c.shares.x);
        EXPECT_FLOAT_EQ(mask->yFillPercent, c.shares.y);
        // The outer edges stay on the rectangle; the UVs take the clamped shares.
        EXPECT_EQ(mesh.GetVertex(0).position.x, c.overrideSprite ? -190 : -200) << "the padding";
        EXPECT_EQ(mesh.GetVertex(4 * 7 + 2).position.y, 100);
        EXPECT_FLOAT_EQ(mask->s_UVScratch[1].x, uv.x + (uv.z - uv.x) * std::clamp(c.shares.x, 0.0f, 1.0f));
        EXPECT_FLOAT_EQ(mask->s_UVScratch[2].y,
                        uv.y + (uv.w - uv.y) * std::clamp(1 - c.shares.y, 0.0f, 1.0f));
        EXPECT_EQ(mesh.GetVertex(4 * 7 + 2).uv0, (Vector4{uv.z, uv.w, 0, 0}));
        mask->Owner().SetActive(false);
    }
}

TEST_F(GuideHighlightMaskTest, NoSizeGivesAnEmptyMesh) {
    // A share is taken over the mask's width and height, so a zero in either one has to end in an
    // empty mesh instead of a division by zero.
    for (Vector2 size : {Vector2{0, 200}, Vector2{400, 0}}) {
        GuideHighlightMask* mask = MakeMask();
        mask->GetUiRect().SetSizeDelta(size);
        EXPECT_EQ(Built(mask).VertexCount(), 0u);
        mask->Owner().SetActive(false);
    }
}

TEST_F(GuideHighlightMaskTest, TheHoleFollowsTheArrowWithinAFrameButNotItsTinyMoves) {
    GuideHighlightMask* mask = MakeMask();
    engine::UiRect* arrow = MakeArrow({30, 20}, {60, 40});
    mask->arrow = engine::MakeHandle(arrow);
    RunFrames(1);
    EXPECT_EQ(mask->center, (Vector2{30, 20}));
    EXPECT_EQ(mask->size, (Vector2{60, 40}));
    // The mesh is read as the frame left it, so following the arrow has to include the rebuild and
    // not just the two fields.
    const Vector4 hole = Hole(mask->GetMesh());
    EXPECT_NEAR(hole.x, 0, 1e-4);
    EXPECT_NEAR(hole.y, 0, 1e-4);
    EXPECT_NEAR(hole.z, 60, 1e-4);
    EXPECT_NEAR(hole.w, 40, 1e-4);

    struct Move {
        const char* what;
        Vector2 position;
        Vector2 size;
        bool rebuilds;
    } moves[] = {
        // 30.00001 is stored as 30 + 9.5e-6: below the 1e-5 that counts.
        {"1e-5 along x", {30.00001f, 20}, {60, 40}, false},
        // Stored as 5.7e-6 each: 6.5e-11 squared, below 1e-10.
        {"5e-6 along both axes", {30.000005f, 20.000005f}, {60, 40}, false},
        {"2e-5 along y", {30, 20.00002f}, {60, 40}, true},
        {"one unit wider", {30, 20}, {61, 40}, true},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        arrow->SetAnchoredPosition({30, 20});
        arrow->SetSizeDelta({60, 40});
        // Written by hand so that each move starts from exact values: a small step back of the
        // arrow alone could fall below the limit and leave the last move's values in place.
        mask->center = {30, 20};
        mask->size = {60, 40};
        RunFrames(1);
        // Taken after the settling frame, so the difference below counts the rebuilds of this move
        // alone.
        const int before = mask->RebuildCount();
        arrow->SetAnchoredPosition(m.position);
        arrow->SetSizeDelta(m.size);
        RunFrames(1);
        // The limit applies to the squared distance: 2e-5 along y gives about 4e-10, above 1e-10,
        // so the mesh is rebuilt once.
        EXPECT_EQ(mask->RebuildCount() - before, m.rebuilds ? 1 : 0);
        // A move that does not count is not copied either: the centre stays at (30, 20) and so
        // differs from the arrow's stored position.
        EXPECT_EQ(mask->center == arrow->AnchoredPosition() && mask->size == m.size, m.rebuilds);
    }
}

TEST_F(GuideHighlightMaskTest, ATapInsideTheHoleReachesWhatLiesBeneath) {
    // Made before the mask, so the mask lies over it and gets the press first.
    engine::SceneObject* below = MakeUi("Below", {0, 0}, {400, 200});
    below->AddComponent<engine::SpriteImage>();
    below->AddComponent<engine::Button>()->onClick.AddListener([&] { events.Record("below"); });
    GuideHighlightMask* mask = MakeMask();
    mask->Owner().AddComponent<engine::Button>()->onClick.AddListener([&] { events.Record("mask"); });

    // Without an arrow the mask takes every press on it.
    input.Tap(Screen({30, 20}));
    // The point (30, 20) lies in the default hole, which spans -50 to 50 on both axes, yet the
    // mask takes the press. A hole that is only drawn does not let input through.
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"mask"}));

    mask->arrow = engine::MakeHandle(MakeArrow({30, 20}, {60, 40}));
    RunFrames(1);
    // The hole now spans (0, 0) to (60, 40). The first two taps fall inside it, the second just
    // one unit from its corner; the two after them miss it by one unit, on the left and at the
    // top.
    input.Tap(Screen({30, 20}));
    input.Tap(Screen({1, 1}));
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"below", "below"}));
    input.Tap(Screen({-1, 20}));
    input.Tap(Screen({30, 41}));
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"mask", "mask"}));

    // The handle is left as it is, so the mask has to notice by itself that the arrow no longer
    // exists.
    world.Destroy(&mask->arrow.Get()->Owner());
    RunFrames(1);
    input.Tap(Screen({30, 20}));
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"mask"})) << "a destroyed arrow leaves no hole";
}

TEST_F(GuideHighlightMaskTest, ACloneOfATemplateFollowsItsOwnArrow) {
    engine::SceneObject* root = world.CreateTemplate("Guide");
    root->AddComponent<engine::UiRect>()->SetSizeDelta({400, 200});
    auto* mask = root->AddComponent<GuideHighlightMask>();
    // The arrow is a child of the template's root, so that cloning the root copies it as well.
    engine::SceneObject* arrowObject = world.CreateObject("Arrow", root);
    auto* arrow = arrowObject->AddComponent<engine::UiRect>();
    arrow->SetSizeDelta({60, 40});
    mask->arrow = engine::MakeHandle(arrow);

    engine::SceneObject* copy = world.Instantiate(*root, canvasObject);
    auto* copiedMask = copy->GetComponent<GuideHighlightMask>();
    auto* copiedArrow = copy->Transform().Find("Arrow")->Owner().GetComponent<engine::UiRect>();
    // Cloning has to point the copied handle at the copied arrow; otherwise each clone would
    // follow the template's arrow.
    EXPECT_EQ(copiedMask->arrow.Get(), copiedArrow);
    // Only the copy's arrow is moved, so the centre checked below can have come from nowhere else.
    copiedArrow->SetAnchoredPosition({-50, 10});
    RunFrames(1);
    EXPECT_EQ(copiedMask->center, (Vector2{-50, 10}));
}
