/*
 * Checks how a frame is sized from the cells of a grid it refers to through ListenerTrans. The
 * fixture makes a 300 x 200 frame with a grid of five cells inside, one of them inactive. Each
 * test changes the setup, calls ResetSize and reads the frame's size delta, of which only the
 * sorting axis may change.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/UiFixture.h"
#include "platform/ui/GridGroup.h"
#include "platform/ui/UiRect.h"
#include "ui/layout/ContentParentSizeFit.h"

using engine::LogKind;
using engine::SceneObject;
using engine::UiRect;
using engine::Vector2;
using Fit = ContentParentSizeFit;

class ContentParentSizeFitTest : public UiFixture {
  protected:
    ContentParentSizeFitTest() {
        ownObject = MakeUi("Frame", {0, 0}, {300, 200});
        fit = ownObject->AddComponent<Fit>();
        gridObject = MakeUi("Grid", {0, 0}, {300, 600}, ownObject);
        grid = gridObject->AddComponent<engine::GridGroup>();
        grid->SetCellSize({60, 80});
        grid->SetSpacing({5, 10});
        for (int i = 0; i < 5; ++i) MakeUi("Cell" + std::to_string(i), {0, 0}, {10, 10}, gridObject);
        gridObject->Transform().GetChild(4).Owner().SetActive(false);  // 4 of 5 active
        fit->ListenerTrans = engine::MakeHandle(UiRect::Of(*gridObject));
        // OriginValue and Offset together make the 25 in the sums of the cases below; an inactive
        // grid yields OriginValue alone, without the offset.
        fit->OriginValue = 20;
        fit->Offset = 5;
    }
    Vector2 Size() const { return UiRect::Of(*ownObject)->SizeDelta(); }

    SceneObject* ownObject;
    Fit* fit;
    SceneObject* gridObject;
    engine::GridGroup* grid;
};

TEST_F(ContentParentSizeFitTest, OneCellPerActiveChildAlongTheSortingAxis) {
    struct Case {
        const char* what;
        Fit::LayoutType type;
        bool gridActive;
        Vector2 size;
    } cases[] = {
        {"vertical: 4 x 90 + 25 - 10", Fit::LayoutType::Vertical, true, {300, 375}},
        {"horizontal: 4 x 65 + 25 - 5", Fit::LayoutType::Horizontal, true, {280, 200}},
        {"vertical, grid inactive: the origin value", Fit::LayoutType::Vertical, false, {300, 20}},
        {"horizontal, grid inactive", Fit::LayoutType::Horizontal, false, {20, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // ResetSize writes one axis only, so the size is restored first; otherwise the other axis
        // would carry over the previous case's result.
        UiRect::Of(*ownObject)->SetSizeDelta({300, 200});
        fit->SortType = c.type;
        gridObject->SetActive(c.gridActive);
        fit->ResetSize();
        EXPECT_EQ(Size(), c.size);
    }
    EXPECT_EQ(log.Count(LogKind::Error), 0u);
}

TEST_F(ContentParentSizeFitTest, AStretchedFrameKeepsTheAxisItDoesNotSort) {
    UiRect& own = *UiRect::Of(*ownObject);
    own.SetAnchorMin({0, 0.5f});
    own.SetAnchorMax({1, 0.5f});
    // With the anchors spread across the parent, a width delta of -40 means 40 less than the
    // parent's width. Writing the actual width back into the delta would change the element, so
    // -40 must survive.
    own.SetSizeDelta({-40, 200});
    fit->ResetSize();
    EXPECT_EQ(own.SizeDelta(), (Vector2{-40, 375}));
}

TEST_F(ContentParentSizeFitTest, AMissingGridOrListenerIsLoggedAndChangesNothing) {
    fit->ListenerTrans.Reset();
    fit->ResetSize();
    ASSERT_EQ(log.Count(LogKind::Error), 1u);
    EXPECT_EQ(log.OfKind(LogKind::Error)[0].text, "ListenerTrans is null");
    EXPECT_EQ(Size(), (Vector2{300, 200}));

    // Clearing the log lets the second half count its own single error.
    log.Clear();
    SceneObject* plain = MakeUi("Plain", {0, 0}, {10, 10});
    fit->ListenerTrans = engine::MakeHandle(UiRect::Of(*plain));
    fit->ResetSize();
    ASSERT_EQ(log.Count(LogKind::Error), 1u);
    EXPECT_EQ(log.OfKind(LogKind::Error)[0].text,
              "Plain (engine.UiRect) must carry a grid layout group (GridGroup)");
    EXPECT_EQ(Size(), (Vector2{300, 200}));
}
