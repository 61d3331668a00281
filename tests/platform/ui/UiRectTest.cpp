/*
 * Checks how anchors, pivot, size delta and anchored position give a UiRect its local rect and
 * world corners, and how screen points map back into it. Under the root canvas world corners are
 * screen pixels, with the centre of the 1000 x 800 screen at (500, 400). Corners come in the order
 * bottom-left, top-left, top-right, bottom-right. Screen() takes offsets from the screen centre,
 * and the canvas tests pass a null camera, while the last test looks through a real one.
 */
#include "platform/ui/UiRect.h"

#include <gtest/gtest.h>

#include "fixtures/UiFixture.h"
#include "fixtures/VectorExpect.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/TextureImage.h"

using engine::Quaternion;
using engine::Rect;
using engine::SceneObject;
using engine::UiRect;
using engine::Vector2;
using engine::Vector3;

class UiRectTest : public UiFixture {};

TEST_F(UiRectTest, RootOverlayCanvasCoversTheScreen) {
    const auto corners = UiRect::Of(*canvasObject)->GetWorldCorners();
    ExpectNear(corners[0], {0, 0, 0});
    ExpectNear(corners[2], {1000, 800, 0});
    // Doubling the scale halves the rect in canvas units, 1000 / 2 = 500 by 800 / 2 = 400, while
    // the corners stay on the screen's edges.
    canvas->SetScaleFactor(2);
    EXPECT_EQ(UiRect::Of(*canvasObject)->GetRect().Size(), (Vector2{500, 400}));
    ExpectNear(UiRect::Of(*canvasObject)->GetWorldCorners()[2], {1000, 800, 0});
}

TEST_F(UiRectTest, RectAndWorldCornersFollowAnchorsPivotAndSizeDelta) {
    // The parent is 400 x 200 around screen (500, 400).
    SceneObject* parent = MakeUi("Parent", {0, 0}, {400, 200});
    // The parent spans 300 to 700 by 300 to 500. A local rect starts at minus pivot times size,
    // and its size is the anchor span plus the size delta: stretched, 400 - 20 = 380 and 200 - 40
    // = 160. In the first case the pivot lands at (510, 420), and half of 100 x 50 to each side
    // gives 460 to 560 and 395 to 445.
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect rect;        // local
        Vector3 worldBL;  // bottom-left corner
        Vector3 worldTR;
    } cases[] = {
        {"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {-50, -25, 100, 50},
         {460, 395, 0}, {560, 445, 0}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {-190, -80, 380, 160},
         {310, 320, 0}, {690, 480, 0}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {5, -5}, {0, -50, 100, 50},
         {305, 445, 0}, {405, 495, 0}},
        {"right half", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0, 200, 200}, {500, 300, 0}, {700, 500, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* o = world.CreateObject(c.name, parent);
        auto* r = o->AddComponent<UiRect>();
        r->SetAnchorMin(c.anchorMin);
        r->SetAnchorMax(c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetSizeDelta(c.sizeDelta);
        r->SetAnchoredPosition(c.anchored);
        EXPECT_EQ(r->GetRect(), c.rect);
        EXPECT_EQ(r->AnchoredPosition(), c.anchored);
        const auto corners = r->GetWorldCorners();
        ExpectNear(corners[0], c.worldBL);
        ExpectNear(corners[1], {c.worldBL.x, c.worldTR.y, 0});
        ExpectNear(corners[2], c.worldTR);
        ExpectNear(corners[3], {c.worldTR.x, c.worldBL.y, 0});
    }
}

TEST_F(UiRectTest, ResizingTheParentKeepsTheAnchoredPositionsOfDescendants) {
    SceneObject* parent = MakeUi("Parent", {0, 0}, {400, 200});
    SceneObject* child = world.CreateObject("Corner", parent);
    auto* c = child->AddComponent<UiRect>();
    c->SetAnchorMin({1, 1});
    c->SetAnchorMax({1, 1});
    c->SetSizeDelta({20, 20});
    c->SetAnchoredPosition({-10, -10});
    SceneObject* grandchild = world.CreateObject("Inner", child);
    auto* g = grandchild->AddComponent<UiRect>();
    g->SetAnchorMin({0, 0});
    g->SetAnchorMax({1, 1});
    g->SetSizeDelta({0, 0});

    // The parent's top-right corner moves from (700, 500) to (800, 550). The child's centre stays
    // 10 in from it, at (790, 540), so its own corner touches the parent's, and the stretched
    // grandchild starts at (780, 530).
    UiRect::Of(*parent)->SetSizeDelta({600, 300});
    EXPECT_EQ(c->AnchoredPosition(), (Vector2{-10, -10}));
    ExpectNear(c->GetWorldCorners()[2], {500 + 300 - 10 + 10, 400 + 150 - 10 + 10, 0});
    ExpectNear(g->GetWorldCorners()[0], {500 + 300 - 20, 400 + 150 - 20, 0});

    // Moving the transform directly is seen through the anchored position.
    child->Transform().SetLocalPosition({0, 0, 0});
    // Local position 0 is the parent's pivot in its centre; seen from the anchor in the top-right
    // corner that is -600 / 2 and -300 / 2.
    EXPECT_EQ(c->AnchoredPosition(), (Vector2{-300, -150}));
}

TEST_F(UiRectTest, InsetAndSizeFromParentEdgeAndSizeWithCurrentAnchors) {
    SceneObject* parent = MakeUi("Parent", {0, 0}, {300, 200});
    SceneObject* o = world.CreateObject("Cell", parent);
    auto* r = o->AddComponent<UiRect>();
    r->SetInsetAndSizeFromParentEdge(UiRect::Edge::Left, 10, 100);
    r->SetInsetAndSizeFromParentEdge(UiRect::Edge::Top, 20, 50);
    EXPECT_EQ(r->AnchorMin(), (Vector2{0, 1}));
    EXPECT_EQ(r->AnchorMax(), (Vector2{0, 1}));
    EXPECT_EQ(r->SizeDelta(), (Vector2{100, 50}));
    // The anchors were pulled to the named edges, and the position is that of the centred pivot:
    // 10 + 100 / 2 = 60 from the left, 20 + 50 / 2 = 45 below the top.
    EXPECT_EQ(r->AnchoredPosition(), (Vector2{60, -45}));
    ExpectNear(r->GetWorldCorners()[1], {350 + 10, 500 - 20, 0});  // top-left: parent's top-left + insets

    r->SetInsetAndSizeFromParentEdge(UiRect::Edge::Right, 10, 100);
    EXPECT_EQ(r->AnchoredPosition().x, -60);
    ExpectNear(r->GetWorldCorners()[2], {650 - 10, 500 - 20, 0});

    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({0.5f, 1});
    r->SetSizeWithCurrentAnchors(UiRect::Axis::Horizontal, 200);
    // The anchors span half the parent, 150, so a width of 200 needs a size delta of 50.
    EXPECT_EQ(r->SizeDelta().x, 50);
    EXPECT_EQ(r->GetRect().width, 200);
}

TEST_F(UiRectTest, OffsetsMoveTheEdgesOfAStretchedRect) {
    SceneObject* parent = MakeUi("Parent", {0, 0}, {300, 200});
    SceneObject* o = world.CreateObject("Fill", parent);
    auto* r = o->AddComponent<UiRect>();
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 1});
    r->SetSizeDelta({0, 0});
    // Offsets are the distances of the lower-left and upper-right corners from their anchors, so a
    // positive min and a negative max both shrink the rect.
    r->SetOffsetMin({10, 20});
    r->SetOffsetMax({-30, -40});
    EXPECT_EQ(r->OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(r->OffsetMax(), (Vector2{-30, -40}));
    ExpectNear(r->GetWorldCorners()[0], {350 + 10, 300 + 20, 0});
    ExpectNear(r->GetWorldCorners()[2], {650 - 30, 500 - 40, 0});
}

TEST_F(UiRectTest, ScreenPointsMapIntoScaledAndRotatedRects) {
    SceneObject* o = MakeUi("Turned", {0, 0}, {100, 40});
    o->Transform().SetLocalScale({2, 2, 1});
    o->Transform().SetLocalRotation(Quaternion::AngleZ(90));
    auto* r = UiRect::Of(*o);
    Vector2 local;
    // Local +x points up on the screen, local +y to the left; 2 screen pixels per unit.
    ASSERT_TRUE(r->ScreenPointToLocalPoint(Screen({0, 60}), nullptr, local));
    EXPECT_NEAR(local.x, 30, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    // The rect reaches 40 pixels left and right and 100 up and down: half of 40 and 100, times the
    // scale of 2, with the axes swapped by the turn. The points lie one pixel inside or outside
    // these edges.
    EXPECT_TRUE(r->ContainsScreenPoint(Screen({-39, 99}), nullptr));
    EXPECT_FALSE(r->ContainsScreenPoint(Screen({-41, 0}), nullptr));
    EXPECT_FALSE(r->ContainsScreenPoint(Screen({0, 101}), nullptr));

    o->Transform().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(r->ScreenPointToLocalPoint(Screen({0, 0}), nullptr, local)) << "a zero scale cannot be inverted";
}

TEST_F(UiRectTest, AZeroDepthScaleUpTheChainStillTakesTaps) {
    // A scaler that writes (s, s, 0), with a button-sized image two levels below it.
    SceneObject* scaler = MakeUi("Scaler", {0, 0}, {400, 400});
    // With a zero z scale the full 3D matrix has no inverse, yet x and y can still be solved: the
    // point (30, 5) maps to (30 - 40 x 0.5) / 0.5 = 20 and 5 / 0.5 = 10.
    scaler->Transform().SetLocalScale({0.5f, 0.5f, 0});
    SceneObject* row = MakeUi("Row", {0, 0}, {400, 100}, scaler);
    row->Transform().SetLocalPosition({0, 0, 7});  // flattened away by the zero depth scale
    SceneObject* button = MakeUi("Button", {40, 0}, {100, 50}, row);
    auto* image = button->AddComponent<engine::TextureImage>();
    auto* r = UiRect::Of(*button);
    Vector2 local;
    ASSERT_TRUE(r->ScreenPointToLocalPoint(Screen({30, 5}), nullptr, local));
    EXPECT_NEAR(local.x, 20, 1e-3f);
    EXPECT_NEAR(local.y, 10, 1e-3f);
    // On screen the button is 50 x 25 around (20, 0), so it ends 25 to the side and 12.5 up.
    EXPECT_TRUE(image->HitsScreenPoint(Screen({20 + 24, 12}), nullptr));
    EXPECT_FALSE(image->HitsScreenPoint(Screen({20 + 26, 0}), nullptr));
    EXPECT_FALSE(image->HitsScreenPoint(Screen({20, 13}), nullptr));

    int clicks = 0;
    button->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    input.Tap(Screen({30, 5}));
    EXPECT_EQ(clicks, 1);

    scaler->Transform().SetLocalScale({0.5f, 0, 0});
    EXPECT_FALSE(r->ScreenPointToLocalPoint(Screen({30, 5}), nullptr, local)) << "a zero y scale cannot be inverted";
}

TEST_F(UiRectTest, CameraRaysReachWorldSpaceRects) {
    SceneObject* camObject = world.CreateObject("Camera");
    auto* camera = camObject->AddComponent<engine::Camera>();
    camera->SetPixelSize({800, 600});
    camera->SetOrthographicSize(3);  // 6 units over 600 pixels: 0.01 units per pixel
    camObject->Transform().SetLocalPosition({1, 2, -10});
    SceneObject* panel = world.CreateObject("Panel");
    auto* r = panel->AddComponent<UiRect>();
    r->SetSizeDelta({2, 1});
    panel->Transform().SetLocalPosition({1, 2, 0});
    Vector2 local;
    // The middle of the 800 x 600 view, pixel (400, 300), looks at the panel's centre. The point
    // lies 100 and 50 pixels further, which at 0.01 units each is (1, 0.5), the panel's top-right
    // corner.
    ASSERT_TRUE(r->ScreenPointToLocalPoint({500, 350}, camera, local));
    EXPECT_NEAR(local.x, 1, 1e-4f);
    EXPECT_NEAR(local.y, 0.5f, 1e-4f);
    EXPECT_EQ(camera->WorldToScreenPoint({1, 2.5f, 0}), (Vector2{400, 350}));
    // The view still points along +z, so from z = 10 the panel at z = 0 lies behind it.
    camObject->Transform().SetLocalPosition({1, 2, 10});
    EXPECT_FALSE(r->ScreenPointToLocalPoint({500, 350}, camera, local)) << "behind the camera";
}
