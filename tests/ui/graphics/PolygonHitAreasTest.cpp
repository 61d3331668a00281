/*
 * Taps points on a simulated canvas and checks which of them reach a UI graphic whose hit area may
 * be a polygon instead of its rectangle. The helper Taps sends the input and watches a click
 * counter on the object, so its answer covers the whole way from screen point to delivered click.
 * The camera that zone images convert through is shared by all of them, so the fixture resets it
 * after a test. Where RunFrames stands matters, because a zone image takes over its collider's
 * points on its first frame. Further tests cover saved paths, editor-time scaling and debug
 * outlines.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fixtures/UiFixture.h"
#include "platform/core/DebugLines.h"
#include "platform/core/EditorHooks.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventReceivers.h"
#include "platform/ui/SpriteImage.h"
#include "ui/graphics/CustomTriggerImage.h"
#include "ui/graphics/CustomTriggerImageData.h"
#include "ui/graphics/CustomTriggerImageHelper.h"
#include "ui/graphics/DrawRaycastTargetOutlines.h"
#include "ui/graphics/Empty4Raycast.h"
#include "ui/graphics/UIPolygonCollider.h"
#include "ui/graphics/WorldMapZoneImage.h"

using engine::PolygonCollider2D;
using engine::Vector2;
using Points = std::vector<Vector2>;

namespace {

// Sits beside the graphic under test and counts the clicks that the event system delivers to that
// object. A rising count therefore means that the graphic's hit test accepted the point.
class ClickCounter : public engine::Cloneable<ClickCounter>, public engine::PointerClickReceiver {
  public:
    int clicks = 0;
    void OnPointerClick(engine::PointerEvent&) override { ++clicks; }
};

// Listed counter-clockwise from the bottom-left corner, without repeating the first point: the
// edge from the last point back to the first is implied.
const Points kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// A "U" around the origin: the square -60..60 with the notch x -20..20, y -20..60 cut out.
const Points kU{{-60, -60}, {60, -60}, {60, 60}, {20, 60}, {20, -20}, {-20, -20}, {-20, 60}, {-60, 60}};

}  // namespace

class PolygonHitAreasTest : public UiFixture {
  protected:
    // The camera handle is static, so a camera set by one test would otherwise still steer the
    // conversion in the next one.
    ~PolygonHitAreasTest() override { WorldMapZoneImage::MyUICamera.Reset(); }

    // Clicks the point (from the canvas centre) and says whether the object took it.
    bool Taps(engine::SceneObject* object, Vector2 fromCentre) {
        // The counter is added on the first tap and kept for later ones. That is why the result
        // compares the count before and after this tap instead of asking whether it is above zero.
        auto* counter = object->GetComponent<ClickCounter>();
        if (!counter) counter = object->AddComponent<ClickCounter>();
        const int before = counter->clicks;
        // Screen turns an offset from the canvas centre into a screen point. The centre is at
        // (500, 400), so {-50, 0} is tapped at (450, 400).
        input.Tap(Screen(fromCentre));
        return counter->clicks > before;
    }
};

TEST_F(PolygonHitAreasTest, ContainsIsAnEvenOddCrossingTestTowardPlusX) {
    // The tip (10, 5) belongs to two edges. For the point (5, 5), the lower edge spans y in [0, 5)
    // and the upper one y in [5, 10), so just the upper edge counts. That one crossing at x = 10
    // makes the point inside; counting the tip twice would make it outside.
    const Points triangle{{0, 0}, {10, 5}, {0, 10}};
    // Crossings to the right of the point decide the result. In the U, (-40, 40) has three, at x =
    // -20, 20 and 60, and is inside; (0, 40) has two, at 20 and 60, and is outside. For (-40, -20)
    // the notch's floor is horizontal and adds none, while the notch's two sides and the right
    // edge give three, so it is inside.
    struct Case {
        const char* what;
        const Points* polygon;
        Vector2 point;
        bool inside;
    } cases[] = {
        {"square centre", &kSquare, {5, 5}, true},
        {"square right edge", &kSquare, {10, 5}, false},  // x < x' fails on the right edge
        {"square left edge", &kSquare, {0, 5}, true},
        {"square top edge", &kSquare, {5, 10}, false},  // the top edge's y is not in [b, d)
        {"square bottom edge", &kSquare, {5, 0}, true},
        {"square outside", &kSquare, {-1, 5}, false},
        {"level with the triangle's tip", &triangle, {5, 5}, true},
        {"beyond the tip", &triangle, {11, 5}, false},
        {"U left arm", &kU, {-40, 40}, true},
        {"U notch", &kU, {0, 40}, false},
        {"U base", &kU, {0, -40}, true},
        {"U right arm", &kU, {40, 40}, true},
        {"level with the notch's floor", &kU, {-40, -20}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WorldMapZoneImage::Contains(*c.polygon, c.point), c.inside);
    }
    // A polygon without points has no edges to cross, so nothing is inside it, not even the
    // origin.
    EXPECT_FALSE(WorldMapZoneImage::Contains({}, {0, 0}));
}

TEST_F(PolygonHitAreasTest, ZoneImageJudgeAndBoundsFollowItsVertices) {
    auto* zone = MakeUi("Zone", {0, 0}, {200, 200})->AddComponent<WorldMapZoneImage>();
    // Vertexs is optional and starts unset. JudgeInside then answers false, although the graphic
    // itself still takes taps on its whole rectangle until a polygon arrives.
    EXPECT_FALSE(zone->JudgeInside({0, -40}));
    EXPECT_EQ(zone->OutsideRect(), (engine::Rect{0, 0, 0, 0}));
    // A polygon that is set but empty must give the same zero rectangle as an unset one, since
    // there is no first point to start the minimum and maximum from.
    zone->Vertexs = Points{};
    EXPECT_EQ(zone->OutsideRect(), (engine::Rect{0, 0, 0, 0}));
    zone->Vertexs = Points{{-3, 4}, {7, -2}, {1, 9}};
    // The rectangle holds the lowest corner and then the size: x runs from -3 to 7, a width of 10,
    // and y from -2 to 9, a height of 11.
    EXPECT_EQ(zone->OutsideRect(), (engine::Rect{-3, -2, 10, 11}));
    zone->Vertexs = kU;
    EXPECT_TRUE(zone->JudgeInside({0, -40}));
    EXPECT_FALSE(zone->JudgeInside({0, 40}));
}

TEST_F(PolygonHitAreasTest, ZoneImageTakesTheCollidersPointsOnItsFirstFrame) {
    engine::SceneObject* object = MakeUi("Zone", {0, 0}, {200, 200});
    auto* zone = object->AddComponent<WorldMapZoneImage>();
    auto* collider = object->AddComponent<PolygonCollider2D>();
    // The points are set after both components were added but before a frame has run, which is
    // early enough: the copy is made on the first frame.
    collider->SetPoints(kU);

    // Before the first frame it has no polygon: the whole rectangle takes taps.
    EXPECT_TRUE(Taps(object, {0, 40}));
    RunFrames(1);
    ASSERT_TRUE(zone->Vertexs.has_value());
    EXPECT_EQ(*zone->Vertexs, kU);
    // Once its points are copied the collider is switched off, and from then on the zone image
    // does the testing from Vertexs alone.
    EXPECT_FALSE(collider->IsEnabled());
    EXPECT_TRUE(Taps(object, {-40, 40}));
    EXPECT_FALSE(Taps(object, {0, 40}));   // in the notch
    EXPECT_FALSE(Taps(object, {90, 90}));  // in the rectangle, off the polygon

    // Later changes of the collider are not seen.
    collider->SetPoints(kSquare);
    EXPECT_TRUE(Taps(object, {-40, 40}));
}

TEST_F(PolygonHitAreasTest, ZoneImageConvertsThroughItsSharedCameraNotTheEventCamera) {
    engine::SceneObject* object = MakeUi("Zone", {0, 0}, {200, 200});
    auto* zone = object->AddComponent<WorldMapZoneImage>();
    zone->Vertexs = Points{{0, -100}, {100, -100}, {100, 100}, {0, 100}};  // the right half
    RunFrames(1);  // no collider: the template's points stay

    EXPECT_TRUE(Taps(object, {50, 0}));
    EXPECT_FALSE(Taps(object, {-50, 0}));

    // A camera that sees the screen shifted 100 units right: the left half's taps land
    // on the right half of the polygon.
    auto* camera = world.CreateObject("UiCamera")->AddComponent<engine::Camera>();
    camera->SetPixelSize({1000, 800});
    // The orthographic size is half the height of the view. With 400 units for half of 800 pixels,
    // one pixel is one unit, so the camera's position alone sets the shift.
    camera->SetOrthographicSize(400);
    // The view's centre moves from x = 500 to x = 600. A tap at {-50, 0} has screen x 450 and
    // becomes world x 550, which is 50 in the zone's space and inside. A tap at {50, 0} becomes
    // 650, or 150 in the zone's space, past the edge at 100.
    camera->Transform().SetLocalPosition({600, 400, -10});
    WorldMapZoneImage::MyUICamera = engine::Handle<engine::Camera>(camera);
    EXPECT_TRUE(Taps(object, {-50, 0}));
    EXPECT_FALSE(Taps(object, {50, 0}));  // lands past the right edge of the polygon

    // A camera that cannot convert the point makes it a miss.
    camera->SetOrthographic(false);
    EXPECT_FALSE(Taps(object, {50, 0}));

    // A destroyed camera reads as none: the overlay conversion again.
    world.DestroyImmediate(&camera->Owner());
    EXPECT_TRUE(Taps(object, {50, 0}));
    EXPECT_FALSE(Taps(object, {-50, 0}));
}

TEST_F(PolygonHitAreasTest, CustomTriggerImageSwitchesBetweenItsRectangleAndASavedPath) {
    engine::SceneObject* object = MakeUi("Area", {0, 0}, {200, 200});
    auto* image = object->AddComponent<CustomTriggerImage>();
    // Neither the helper, the data nor the collider is added by the test: adding the image brings
    // all three along.
    auto* helper = object->GetComponent<CustomTriggerImageHelper>();
    auto* collider = object->GetComponent<PolygonCollider2D>();
    ASSERT_NE(helper, nullptr);
    ASSERT_NE(collider, nullptr);
    ASSERT_NE(object->GetComponent<CustomTriggerImageData>(), nullptr);
    EXPECT_TRUE(collider->IsTrigger());
    EXPECT_TRUE(image->UsesDefaultArea());

    // The collider's points are in its local space: the image's pivot is at the centre.
    helper->SavePath("u", kU);
    EXPECT_TRUE(Taps(object, {0, 40}));  // the rectangle, before any area is chosen
    image->TrySetArea("u");
    EXPECT_FALSE(image->UsesDefaultArea());
    // Choosing an area writes the saved points to path 0 of the collider.
    EXPECT_EQ(collider->GetPath(0), kU);
    EXPECT_TRUE(Taps(object, {-40, 40}));
    EXPECT_TRUE(Taps(object, {0, -60}));  // on the polygon's bottom edge
    EXPECT_FALSE(Taps(object, {0, 40}));
    EXPECT_FALSE(Taps(object, {90, -90}));

    image->EnableDefaultArea();
    EXPECT_TRUE(Taps(object, {0, 40}));
    // Going back to the rectangle changes the area in use and leaves the store alone, so "u" can
    // be chosen again below.
    EXPECT_EQ(helper->GetPath("u"), kU);  // the saved path stays

    struct Case {
        const char* what;
        std::string key;
    } toRectangle[] = {
        {"a name never saved", "missing"}, {"a path without points", "empty"}, {"no name", ""}};
    helper->SavePath("empty", {});
    for (const Case& c : toRectangle) {
        SCOPED_TRACE(c.what);
        // The polygon is chosen first in each round. Otherwise the image would already be on its
        // rectangle and the fallback would not be exercised.
        image->TrySetArea("u");
        image->TrySetArea(c.key);
        EXPECT_TRUE(image->UsesDefaultArea());
        EXPECT_TRUE(Taps(object, {0, 40}));
    }

    // An object that lost its collider falls back to the rectangle instead of failing.
    image->TrySetArea("u");
    world.DestroyImmediate(collider);
    EXPECT_TRUE(Taps(object, {0, 40}));
}

TEST_F(PolygonHitAreasTest, SavePathReusesItsNameThenAFreeEntryThenAppends) {
    engine::SceneObject* object = MakeUi("Area", {0, 0}, {100, 100});
    auto* data = object->AddComponent<CustomTriggerImageData>();
    // The dependency works from the data's side as well: adding the data component brings the
    // image and the helper.
    ASSERT_NE(object->GetComponent<CustomTriggerImage>(), nullptr);
    auto* helper = object->GetComponent<CustomTriggerImageHelper>();
    ASSERT_NE(helper, nullptr);
    // Resizing yields three entries with empty names. Filling 0 and 2 leaves a gap in the middle,
    // which sets reuse of a free entry apart from appending.
    data->pathDatum.resize(3);
    data->pathDatum[0].Init("a", {{1, 1}});
    data->pathDatum[2].Init("b", {{2, 2}});  // entry 1 is free

    helper->SavePath("a", {{3, 3}});
    helper->SavePath("c", {{4, 4}});
    helper->SavePath("d", {{5, 5}});
    // Three saves grow the list by one: "a" overwrites entry 0, "c" fills the free entry 1, and
    // "d" finds no gap and becomes entry 3. Entry 2 keeps "b".
    ASSERT_EQ(data->pathDatum.size(), 4u);
    const char* keys[] = {"a", "c", "b", "d"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(data->pathDatum[i].key, keys[i]);
    EXPECT_EQ(data->pathDatum[0].path, (Points{{3, 3}}));
    EXPECT_EQ(data->pathDatum[1].path, (Points{{4, 4}}));

    EXPECT_EQ(helper->GetPath("b"), (Points{{2, 2}}));
    EXPECT_EQ(helper->GetPath("B"), std::nullopt);  // ordinal comparison
    EXPECT_EQ(helper->GetPath(""), std::nullopt);   // free entries have no name

    // An empty name marks a free entry, so a path saved under it could not be told from a gap. The
    // save is refused with a log message and the list keeps its four entries.
    helper->SavePath("", {{9, 9}});
    EXPECT_EQ(data->pathDatum.size(), 4u);
    EXPECT_TRUE(log.Contains("an empty name is refused"));
}

TEST_F(PolygonHitAreasTest, TheImageItsDataAndItsHelperAreEachOnePerObject) {
    struct Case {
        const char* what;
        // The lambdas capture nothing and so convert to plain function pointers, which lets one
        // table hold the same check for three component types.
        bool (*addSecond)(engine::SceneObject&);  // true when a second one was added
        std::size_t (*count)(const engine::SceneObject&);
    } cases[] = {
        {"image", [](engine::SceneObject& o) { return o.AddComponent<CustomTriggerImage>() != nullptr; },
         [](const engine::SceneObject& o) { return o.GetComponents<CustomTriggerImage>().size(); }},
        {"data", [](engine::SceneObject& o) { return o.AddComponent<CustomTriggerImageData>() != nullptr; },
         [](const engine::SceneObject& o) { return o.GetComponents<CustomTriggerImageData>().size(); }},
        {"helper", [](engine::SceneObject& o) { return o.AddComponent<CustomTriggerImageHelper>() != nullptr; },
         [](const engine::SceneObject& o) { return o.GetComponents<CustomTriggerImageHelper>().size(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        engine::SceneObject* object = MakeUi("Area", {0, 0}, {200, 200});
        auto* image = object->AddComponent<CustomTriggerImage>();
        auto* data = object->GetComponent<CustomTriggerImageData>();
        ASSERT_NE(data, nullptr);
        object->GetComponent<CustomTriggerImageHelper>()->SavePath("u", kU);
        // The total is taken after the image has brought its companions, so the comparison below
        // also notices a refused add that leaves some other component behind.
        const std::size_t components = object->Components().size();

        EXPECT_FALSE(c.addSecond(*object));
        EXPECT_EQ(c.count(*object), 1u);
        EXPECT_EQ(object->Components().size(), components);
        EXPECT_EQ(log.Count(engine::LogKind::Error), 1u);
        // The first ones stay and keep working with their saved path.
        image->TrySetArea("u");
        EXPECT_FALSE(image->UsesDefaultArea());
        EXPECT_EQ(object->GetComponent<CustomTriggerImageData>(), data);
        EXPECT_FALSE(Taps(object, {0, 40}));
        EXPECT_TRUE(Taps(object, {-40, 40}));
        // Every round builds its object at the same place on the canvas, so the old one has to go
        // before the next is tapped.
        world.DestroyImmediate(object);
    }
}

TEST_F(PolygonHitAreasTest, UIPolygonColliderScalesTheFirstPathWhenAddedInTheEditor) {
    engine::SceneObject* object = MakeUi("Zone", {0, 0}, {100, 100});
    auto* collider = object->AddComponent<PolygonCollider2D>();
    collider->SetPoints({{0.5f, -0.5f}, {0.25f, 0.75f}, {-0.5f, 0}});
    collider->SetPath(1, {{1, 1}});
    // Adding through the editor hook runs the component's reset, and it is the reset that scales.
    // The points grow by 100: (0.25, 0.75) becomes (25, 75).
    engine::editor::AddComponent<UIPolygonCollider>(*object);
    EXPECT_EQ(collider->GetPath(0), (Points{{50, -50}, {25, 75}, {-50, 0}}));
    EXPECT_EQ(collider->GetPath(1), (Points{{1, 1}}));      // only the first path
    // Unscaled, the first path stays within one unit of the centre, so a hit 10 units below it
    // depends on the scaled points.
    EXPECT_TRUE(collider->OverlapPoint(Screen({0, -10})));  // the object sits at the canvas centre

    // Without a collider the reset does nothing.
    engine::SceneObject* bare = MakeUi("Bare", {0, 0}, {10, 10});
    auto* tool = engine::editor::AddComponent<UIPolygonCollider>(*bare);
    // The component is added all the same and holds its default identity; the reset does not
    // create a collider for itself.
    EXPECT_EQ(tool->identity, 100);
    EXPECT_EQ(bare->GetComponent<PolygonCollider2D>(), nullptr);
}

TEST_F(PolygonHitAreasTest, OutlinesAreFourBlueSegmentsPerGraphicThatTakesHits) {
    // Three graphics exist, but one has its raycast target switched off and one is inactive. Just
    // this one may produce lines, which is why four are expected in total.
    engine::SceneObject* target = MakeUi("Target", {0, 0}, {100, 50});
    target->AddComponent<engine::SpriteImage>();
    MakeUi("NoHits", {0, 0}, {10, 10})->AddComponent<engine::SpriteImage>()->SetRaycastTarget(false);
    engine::SceneObject* hidden = MakeUi("Hidden", {0, 0}, {10, 10});
    hidden->AddComponent<engine::SpriteImage>();
    hidden->SetActive(false);
    world.CreateObject("Tools")->AddComponent<DrawRaycastTargetOutlines>();

    engine::editor::DrawScene(world);
    const auto& lines = engine::DebugLines::Of(world).Lines();
    ASSERT_EQ(lines.size(), 4u);
    // The centre (500, 400) with size 100 by 50 gives x 450..550 and y 375..425. The corners start
    // at the bottom left and go up first; the modulo below joins the fourth back to the first.
    const engine::Vector3 corners[] = {{450, 375, 0}, {450, 425, 0}, {550, 425, 0}, {550, 375, 0}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(lines[k].from, corners[k]);
        EXPECT_EQ(lines[k].to, corners[(k + 1) % 4]);
        EXPECT_EQ(lines[k].color, (engine::Color{0, 0, 1, 1}));
    }
}

TEST_F(PolygonHitAreasTest, Empty4RaycastDrawsNothingAndStillTakesTaps) {
    engine::SceneObject* object = MakeUi("Blocker", {0, 0}, {100, 100});
    auto* blocker = object->AddComponent<Empty4Raycast>();
    RunFrames(1);
    // Without this check an empty mesh would prove little, as it could also mean that the graphic
    // was never rebuilt.
    EXPECT_GE(blocker->RebuildCount(), 1);
    EXPECT_EQ(blocker->GetMesh().VertexCount(), 0u);
    EXPECT_TRUE(Taps(object, {40, -40}));
    EXPECT_FALSE(Taps(object, {60, 0}));
}

TEST_F(PolygonHitAreasTest, ACopiedZoneImageTestsInItsOwnRectangle) {
    engine::SceneObject* object = MakeUi("Zone", {-200, 0}, {200, 200});
    auto* zone = object->AddComponent<WorldMapZoneImage>();
    // Vertices are relative to the zone's own rectangle, not to the canvas, so the same list is
    // valid for the copy at its new place.
    zone->Vertexs = Points{{0, -100}, {100, -100}, {100, 100}, {0, 100}};  // the right half
    RunFrames(1);
    auto* copy = world.Instantiate(*zone, canvasObject);
    ASSERT_NE(copy, nullptr);
    // The copy is moved before its first frame. From the canvas centre, 250 is then 50 in its own
    // space and inside, while 150 is -50 and outside. Measured from the original at -200, the tap
    // at 250 would be 450 and miss.
    copy->GetUiRect().SetAnchoredPosition({200, 0});
    EXPECT_EQ(copy->Vertexs, zone->Vertexs);
    // Before its first frame, and after it, the copy tests in its own space.
    EXPECT_TRUE(Taps(&copy->Owner(), {250, 0}));
    EXPECT_FALSE(Taps(&copy->Owner(), {150, 0}));
    RunFrames(1);
    EXPECT_TRUE(Taps(&copy->Owner(), {250, 0}));
    EXPECT_FALSE(Taps(&copy->Owner(), {150, 0}));
}
