/*
 * Checks a scrolling grid that keeps entries only for the lines in view and reuses their views.
 * The tests move the content, the grid works out its first visible line from that position, parks
 * entries that left the window and asks a callback for the indices that came in. The ListOwner
 * answers those requests and keeps a record: TakeAsked gives the indices requested since it was
 * last read, Shown those now displayed. Grid settings are made before Init, which starts the grid
 * with a data count.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fixtures/RecyclingListFixture.h"
#include "platform/ui/Scrollbar.h"
#include "ui/controls/UIScrollerLine.h"

using engine::LogKind;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Arrangement = UIScrollerLine::Arrangement;
using Ints = std::vector<int>;
using IntSet = std::set<int>;
using Owner = ListOwner<UIScrollerLine, ItemIndexLine>;

namespace {

IntSet Range(int from, int to) {  // [from, to]
    IntSet out;
    for (int i = from; i <= to; ++i) out.insert(i);
    return out;
}

// The order of the arguments matters: the result holds what is in a but not in b.
IntSet Minus(const IntSet& a, const IntSet& b) {
    IntSet out;
    for (int v : a)
        if (!b.count(v)) out.insert(v);
    return out;
}

}  // namespace

// A vertical grid of 40 x 50 cells with spacings 10 and 5 (W 50, H 55, cellPadiding 5 so
// that jumps land on lines), four to a line, three lines at a time.
class UIScrollerLineTest : public RecyclingListFixture {
  protected:
    // viewCount counts lines, not items, so the window here is 3 x 4 = 12 cells. Tests that need
    // another layout change the fields before they call Init.
    UIScrollerLineTest() {
        grid = viewObject->AddComponent<UIScrollerLine>();
        grid->_movement = Arrangement::Vertical;
        grid->cellWidth = 40;
        grid->cellHeight = 50;
        grid->cellWidthSpace = 10;
        grid->cellHeightSpace = 5;
        grid->maxPerLine = 4;
        grid->viewCount = 3;
        grid->_content = engine::Handle<engine::UiRect>(content);
        grid->ScrollView = engine::Handle<engine::ScrollPane>(pane);
        owner = std::make_unique<Owner>(*grid, contentObject->Transform(), *entryTemplate);
        RunFrames(1);  // the scroll view's first frame records where the content starts
    }
    void Init(int count) {
        grid->Init([this](int n) { owner->Provide(n); }, count);
    }
    // Puts the content at y, lets the scroll view take it in, then Init with count items.
    void Start(int count, float y) {
        content->SetAnchoredPosition({0, y});
        RunFrames(1);
        Init(count);
        // Drops the requests made by Init, so the next TakeAsked holds only what the test's own
        // step caused.
        owner->TakeAsked();
    }
    // Returns the texts in log order, so comparing the whole vector also checks how many errors
    // there were.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& l : log.OfKind(LogKind::Error)) out.push_back(l.text);
        return out;
    }
    // Checks both halves of the pool: entries in use sit where GetPosition puts their index, and
    // parked ones carry index -2 with their view moved to x = -4000. A failed ASSERT leaves only
    // this helper, not the calling test.
    void ExpectPlaced() const {
        for (const auto& e : grid->_itemList) {
            ASSERT_TRUE(e->View.Get());
            EXPECT_EQ(e->View->Transform().LocalPosition(), grid->GetPosition(e->Index())) << e->Index();
        }
        for (const auto& e : grid->_unUsedQueue) {
            EXPECT_EQ(e->Index(), -2);
            EXPECT_EQ(e->View->Transform().LocalPosition(), (Vector3{-4000, 0, 0}));
        }
    }

    UIScrollerLine* grid = nullptr;
    std::unique_ptr<Owner> owner;
};

TEST_F(UIScrollerLineTest, CellsFillLinesOnBothAxes) {
    grid->maxPerLine = 3;
    struct Case {
        Arrangement axis;
        int index;
        Vector3 at;
    };
    const Case cases[] = {
        {Arrangement::Vertical, 0, {0, 0, 0}},       {Arrangement::Vertical, 4, {50, -55, 0}},
        {Arrangement::Vertical, 5, {100, -55, 0}},   {Arrangement::Horizontal, 4, {50, -55, 0}},
        {Arrangement::Horizontal, 5, {50, -110, 0}}, {Arrangement::Horizontal, 6, {100, 0, 0}},
        {static_cast<Arrangement>(7), 5, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        grid->_movement = c.axis;
        EXPECT_EQ(grid->GetPosition(c.index), c.at) << static_cast<int>(c.axis) << " " << c.index;
    }
}

TEST_F(UIScrollerLineTest, TenItemsFourToALineAskOnlyForTheData) {
    grid->viewCount = 6;
    Init(10);
    EXPECT_EQ(owner->TakeAsked(), (Ints{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << "the window covers 0..23";
    // Ten items need 3 lines, the last one partly filled. The x of 200 does not come from the
    // cells, which would take 4 * 40 + 3 * 10 = 190.
    EXPECT_EQ(content->SizeDelta(), (Vector2{200, 160})) << "3 lines of 50 and 2 gaps of 5";
    ExpectPlaced();
    EXPECT_EQ(grid->_itemList[5]->View->Transform().LocalPosition(), (Vector3{50, -55, 0}));
}

TEST_F(UIScrollerLineTest, ScrollTableParksAndAsksAgainForTheWindowsLastIndex) {
    Init(40);
    EXPECT_EQ(owner->TakeAsked(), (Ints{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    struct Step {
        float y;
        Ints asked;
        IntSet parked;
    };
    const Step steps[] = {
        {55, {12, 13, 14, 15}, Range(0, 3)},   // line 1: 4..15
        {80, {}, {}},                          // still line 1
        {110, {16, 17, 18, 19}, Range(4, 7)},  // line 2: 8..19
        // Back to line 1: 15 is the window's last index, parked and asked for again.
        {55, {4, 5, 6, 7, 15}, Range(15, 19)},
        {-20, {0, 1, 2, 3, 11}, Range(11, 15)},  // before the start counts as line 0
        {495, {36, 37, 38, 39}, Range(0, 11)},   // line 9: only 36..39 hold data
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.y);
        // Taken before scrolling, since the parked indices are found by comparing what is shown
        // before and after.
        const IntSet before = owner->Shown();
        ScrollTo({0, s.y});
        EXPECT_EQ(owner->TakeAsked(), s.asked);
        const IntSet after = owner->Shown();
        // The re-asked last index is parked and shown again: count it as parked.
        IntSet parked = Minus(before, after);
        for (int n : s.asked)
            if (before.count(n)) parked.insert(n);
        EXPECT_EQ(parked, s.parked);
        ExpectPlaced();
    }
    EXPECT_EQ(owner->Shown(), Range(36, 39));
    // Twelve views are exactly one window. This holds only if leaving entries are parked before
    // incoming ones ask for a view; the other way round, extra views would have to be made.
    EXPECT_EQ(ViewsUnderContent(), 12) << "views are reused, never made while scrolling";
}

TEST_F(UIScrollerLineTest, OnSetFalseDelRunsOnceOnTheNextPark) {
    Init(40);
    int calls = 0;
    // A copy of the shared pointer keeps the entry at hand for the checks below, even when the
    // grid moves it out of its list.
    const std::shared_ptr<ItemIndexLine> first = grid->_itemList.front();
    first->OnSetFalseDel = [&] { ++calls; };
    ScrollTo({0, 55});
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(first->OnSetFalseDel);
    EXPECT_NE(first->Index(), -2) << "reused for an index that came in";
    ScrollTo({0, 0});
    ScrollTo({0, 55});
    ScrollTo({0, 0});
    EXPECT_EQ(calls, 1) << "parked again without a new callback: nothing runs";

    // A callback that sets a new one keeps it for the next park.
    const std::shared_ptr<ItemIndexLine> entry = grid->_itemList.front();
    int chained = 0;
    entry->OnSetFalseDel = [&] {
        ++chained;
        entry->OnSetFalseDel = [&] { chained += 10; };
    };
    entry->SetFalse();
    entry->SetFalse();
    // The first SetFalse adds 1 and installs the inner callback, the second runs that one and adds
    // 10. Clearing the field after the call instead of before it would wipe the inner callback and
    // leave 1.
    EXPECT_EQ(chained, 11);
}

TEST_F(UIScrollerLineTest, AutoHideAndExpandViewPortPlaceTheContentFromTheFirstOrigin) {
    SceneObject* barObject = MakeUi("Bar", {110, 0}, {20, 630});
    auto* bar = barObject->AddComponent<engine::Scrollbar>();
    grid->Scrollbar = engine::Handle<engine::Scrollbar>(bar);
    grid->AutoHide = true;
    grid->AtuoHideRow = 2;
    grid->ExpandViewPort = 12;
    // An x other than 0 makes the recorded origin visible: every expected position below is 3, or
    // 3 + 12 = 15 with the bar shown.
    content->SetAnchoredPosition({3, 0});
    struct Case {
        int count;
        bool shown;
        Vector2 at;
    };
    // 8 = AtuoHideRow x maxPerLine.
    const Case cases[] = {{7, false, {3, 0}}, {9, true, {15, 0}}, {8, false, {3, 0}}, {30, true, {15, 0}}};
    // The bar shows only above 8 items, so 8 itself still hides it. Going from 9 to 8 to 30
    // switches it off and on again, and the second 15 shows that the shift starts from the origin
    // each time and does not add up to 27.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Init(c.count);
        EXPECT_EQ(barObject->ActiveSelf(), c.shown);
        EXPECT_EQ(pane->VerticalScrollbar(), c.shown ? bar : nullptr);
        EXPECT_EQ(content->AnchoredPosition(), c.at);
        content->SetAnchoredPosition({-40, 200});  // wherever the user left it
    }
    grid->_movement = Arrangement::Horizontal;
    // Seven items hide the bar and nine show it again, this time on the horizontal axis, so
    // ExpandViewPort moves y from 0 to 12 and x stays at 3.
    Init(7);
    Init(9);
    EXPECT_EQ(content->AnchoredPosition(), (Vector2{3, 12})) << "shifted along y when horizontal";
    EXPECT_EQ(pane->HorizontalScrollbar(), bar);
}

TEST_F(UIScrollerLineTest, InitReplacesCodeListenersAndKeepsTemplateOnes) {
    SceneObject* target = world.CreateObject("Target");
    int messages = 0, stale = 0;
    target->AddComponent<engine::Behaviour>()->RegisterMessage("OnScrolled",
                                                               [&](const std::string&) { ++messages; });
    pane->onValueChanged.AddPersistentListener(target->GetHandle(), "OnScrolled");
    // Added in code before Init, so Init is expected to remove it; the persistent listener above
    // has to survive.
    pane->onValueChanged.AddListener([&](Vector2) { ++stale; });
    Init(40);
    Init(40);
    EXPECT_EQ(pane->onValueChanged.ListenerCount(), 1u) << "one grid handler after two Inits";
    EXPECT_EQ(pane->onValueChanged.PersistentListenerCount(), 1u);
    owner->TakeAsked();
    ScrollTo({0, 55});
    EXPECT_EQ(owner->TakeAsked(), (Ints{12, 13, 14, 15}));
    // One scroll sends one message: the persistent listener was neither lost nor doubled by the
    // two Inits.
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(stale, 0);
}

TEST_F(UIScrollerLineTest, ResetPostionGoesBackToTheFirstLineKeepingTheOtherAxes) {
    Start(40, 165);  // line 3
    // A leftover velocity would carry the content away again after the reset, so ResetPostion has
    // to clear it.
    pane->SetVelocity({0, 200});
    // The odd x and z values show that a vertical reset writes y alone.
    content->Transform().SetLocalPosition({5, content->Transform().LocalPosition().y, 7});
    grid->ResetPostion();
    EXPECT_EQ(content->Transform().LocalPosition(), (Vector3{5, 0, 7}));
    EXPECT_EQ(pane->Velocity(), Vector2{});
    EXPECT_EQ(owner->Shown(), Range(0, 11)) << "the content's origin sits above the view's top: line 0";

    grid->_movement = Arrangement::Horizontal;
    content->Transform().SetLocalPosition({-300, 9, 7});
    grid->ResetPostion();
    EXPECT_EQ(content->Transform().LocalPosition(), (Vector3{0, 9, 7}))
        << "horizontal: back to the first column";
}

TEST_F(UIScrollerLineTest, TurnIndexItemClampsByItemsAndMovesByLines) {
    struct Case {
        int count;
        int index;
        int line;
    };
    const Case cases[] = {
        {40, 7, 7},  // 28..39
        {40, -3, 0},
        {2, 1, 0},      // fewer items than viewCount
        {40, 100, 38},  // clamped by items (40 - 3 + 1), past the last line: nothing shown
    };
    // The index given to TurnIndexItem is a line number, held between 0 and count - viewCount + 1.
    // For 40 items the upper limit is 40 - 3 + 1 = 38, so 7 passes unchanged and 100 becomes 38;
    // for 2 items it is 2 - 3 + 1 = 0, so 1 becomes 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " items, index " << c.index);
        Start(c.count, 0);
        pane->SetVelocity({0, 300});
        grid->TurnIndexItem(c.index);
        EXPECT_EQ(pane->Velocity(), Vector2{});
        EXPECT_EQ(content->AnchoredPosition().y, c.line * 55.0f);
        IntSet expected;
        for (int i = c.line * 4; i < (c.line + 3) * 4 && i < c.count; ++i) expected.insert(i);
        EXPECT_EQ(owner->Shown(), expected);
    }
}

TEST_F(UIScrollerLineTest, InsertsAndDeletesShiftTheGridAndParkTheDeletedEntry) {
    // Entries in the window are renumbered rather than asked for again. Inserting at 6 turns 6..15
    // into 7..16 and asks only for the new 6, leaving 13 entries shown. Deleting 6 turns 7..15
    // into 6..14 and asks for 15 to fill the end. Deleting 0 moves the whole window to 3..14 and
    // also asks for 15.
    struct Case {
        const char* what;
        bool add;
        int index;
        Ints asked;
        IntSet shown;
    };
    // Line 1 of 40 items: 4..15.
    const Case cases[] = {
        {"insert before the window", true, 0, {}, Range(5, 16)},
        {"insert inside", true, 6, {6}, Range(4, 16)},
        {"insert just past the window", true, 16, {}, Range(4, 15)},
        {"append", true, 40, {}, Range(4, 15)},
        {"delete inside", false, 6, {15}, Range(4, 15)},
        {"delete the window's first", false, 4, {15}, Range(4, 15)},
        {"delete before the window", false, 0, {15}, Range(3, 15)},
        {"delete after the window", false, 39, {}, Range(4, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(40, 55);
        std::shared_ptr<ItemIndexLine> deleted;
        // Finds an entry only when the deleted index is on show, which is so for 6 and 4. In the
        // other cases deleted stays null and the park checks are skipped.
        for (const auto& e : grid->_itemList)
            if (!c.add && e->Index() == c.index) deleted = e;
        int parks = 0;
        if (deleted) deleted->OnSetFalseDel = [&] { ++parks; };
        if (c.add)
            grid->AddItem(c.index);
        else
            grid->DelItem(c.index);
        EXPECT_EQ(owner->TakeAsked(), c.asked);
        EXPECT_EQ(owner->Shown(), c.shown);
        // The count changes even when the edit lies outside the window and nothing shown moves.
        EXPECT_EQ(grid->DataCount(), c.add ? 41 : 39);
        ExpectPlaced();
        if (deleted) {
            EXPECT_EQ(parks, 1);
            EXPECT_EQ(deleted->Index(), -2);
            EXPECT_TRUE(deleted->View.Get()) << "parked and pooled, not destroyed";
        }
    }
}

TEST_F(UIScrollerLineTest, ADeletedEntrysViewIsParkedAndHandedOutAgain) {
    Start(16, 55);  // 4..15, every view new
    const std::shared_ptr<ItemIndexLine> last = grid->_itemList.back();
    ASSERT_EQ(last->Index(), 15);
    // Fifteen items remain, 0..14, so index 15 has no data to refill the cell, and the window
    // shrinks by one instead.
    grid->DelItem(15);
    EXPECT_TRUE(owner->TakeAsked().empty()) << "no data left for the emptied cell";
    EXPECT_EQ(owner->Shown(), Range(4, 14));
    // A frame passes before the view is looked at, so one whose destruction had been put off until
    // the frame's end would be gone by now.
    RunFrames(1);
    ASSERT_TRUE(last->View.Get());
    EXPECT_EQ(last->View->Transform().LocalPosition(), (Vector3{-4000, 0, 0}));
    // The window used every view, so the parked one is the only one waiting, and GetNewObj must
    // hand out that same object.
    EXPECT_EQ(grid->GetNewObj(&contentObject->Transform(), entryTemplate), last->View.Get());
}

TEST_F(UIScrollerLineTest, OutOfRangeInsertsAndDeletesAreRefusedWithTheirMessages) {
    Start(10, 0);
    struct Case {
        bool add;
        int index;
        const char* message;
        int count = 10;  // the data count at the time
    };
    // An insert is valid from 0 up to and including the count, a delete only below it. At the
    // extremes plain arithmetic fails: count + 1 overflows at the largest int and count - 1 at the
    // smallest, so the range checks must not depend on either.
    constexpr int kLargest = std::numeric_limits<int>::max();
    // The last two: one more item than the largest count cannot be counted.
    for (const Case& c :
         {Case{true, 11, "添加错误:11"}, Case{true, -1, "添加错误:-1"}, Case{false, 10, "删除错误:10"},
          Case{false, -1, "删除错误:-1"}, Case{true, kLargest, "添加错误:2147483647", kLargest},
          Case{true, 0, "添加错误:0", kLargest},
          // Nothing to delete below a count of 0, down to the smallest.
          Case{false, 0, "删除错误:0", std::numeric_limits<int>::min()}}) {
        SCOPED_TRACE(c.message);
        grid->SetDataCount(c.count);
        // Cleared after SetDataCount, so that only messages from the insert or delete are
        // compared.
        log.Clear();
        if (c.add)
            grid->AddItem(c.index);
        else
            grid->DelItem(c.index);
        EXPECT_EQ(Errors(), (std::vector<std::string>{c.message}));
        EXPECT_EQ(grid->DataCount(), c.count);
        // The entries stay at 0..9 though the count was changed: SetDataCount alone neither asks
        // for items nor parks any.
        EXPECT_EQ(owner->Shown(), Range(0, 9));
        EXPECT_TRUE(owner->TakeAsked().empty());
    }
}

TEST_F(UIScrollerLineTest, HorizontalGridFollowsMinusXAndJumpsThere) {
    grid->_movement = Arrangement::Horizontal;
    pane->horizontal = true;
    grid->maxPerLine = 3;
    grid->cellPadiding = 10;  // jumps by W = 50
    Init(30);
    EXPECT_EQ(content->SizeDelta(), (Vector2{490, 0})) << "10 columns of 40 and 9 gaps of 10";
    owner->TakeAsked();
    ScrollTo({-100, 0});
    // Column 100 / 50 = 2 starts at item 6. Items 6..8 were already on show from 0..8, so only
    // 9..14 are asked for.
    EXPECT_EQ(owner->TakeAsked(), (Ints{9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(owner->Shown(), Range(6, 14));
    ScrollTo({20, 0});
    EXPECT_EQ(owner->Shown(), Range(0, 8)) << "past the start counts as column 0";
    grid->TurnIndexItem(4);
    // Column 4 lies at 4 * 50 = 200, negative because the content moves left to reveal later
    // columns; it begins at item 4 * 3 = 12.
    EXPECT_EQ(content->AnchoredPosition(), (Vector2{-200, 0}));
    EXPECT_EQ(owner->Shown(), Range(12, 20));
    ExpectPlaced();
}

TEST_F(UIScrollerLineTest, NoItemsNoActionAndNoPerLineAreSafe) {
    Init(0);
    // The plain formula would give 0 * 50 + (0 - 1) * 5 = -5 for no lines.
    EXPECT_EQ(content->SizeDelta().y, 0.0f) << "no lines: no length, not minus one spacing";
    EXPECT_TRUE(owner->TakeAsked().empty());
    grid->SetDataCount(9);
    EXPECT_EQ(content->SizeDelta().y, 160.0f);
    ScrollTo({0, 55});
    EXPECT_EQ(owner->TakeAsked(), (Ints{4, 5, 6, 7, 8})) << "the window grew with the count";

    grid->Init({}, 10);  // no refresh action: nothing to ask
    ScrollTo({0, 110});
    EXPECT_TRUE(grid->_itemList.empty());

    // A line length of 0 is treated as 1, with a warning, as it could not be used as a divisor.
    // Five items then make five lines, 270 long.
    grid->maxPerLine = 0;
    log.Clear();
    Start(5, 0);
    EXPECT_EQ(log.Count(LogKind::Warning), 1u);
    EXPECT_EQ(owner->Shown(), Range(0, 2)) << "one per line, three lines";
    EXPECT_EQ(grid->GetPosition(2), (Vector3{0, -110, 0}));
    EXPECT_EQ(content->SizeDelta().y, 5 * 50.0f + 4 * 5.0f);
}

TEST_F(UIScrollerLineTest, ARealDragThroughTheInputSimulatorMovesTheGrid) {
    pane->movementType = engine::ScrollPane::MovementType::Elastic;
    Start(100, 0);
    input.Press(Screen({0, 0}));
    float y = 0;
    for (float dy : {20.0f, 40.0f, 40.0f, 40.0f}) {
        y += dy;
        input.MoveTo(Screen({0, y}));
        RunFrames(1);
    }
    input.Release();
    EXPECT_EQ(content->AnchoredPosition().y, 120.0f);
    EXPECT_EQ(owner->TakeAsked(), (Ints{12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(owner->Shown(), Range(8, 19));
}

TEST_F(UIScrollerLineTest, AMillionItemsEndToEndKeepTheEntriesToTheWindowAndOneLine) {
    constexpr int kCount = 1000000;
    constexpr int kLines = kCount / 4;
    Init(kCount);
    std::size_t most = 0;
    for (int line = 0; line <= kLines - 3; ++line) {
        // The extra 27 puts the content in the middle of a line, away from the borders where
        // rounding could pick a neighbour. The largest value, about 13.75 million, is below 2^24,
        // so a float still holds it exactly.
        content->SetAnchoredPosition({0, line * 55.0f + 27});
        // The handler is called directly, without running a frame for each of the nearly 250000
        // steps. It is given an empty value, so the position must come from the content itself.
        grid->OnValueChange({});
        most = std::max(most, grid->_itemList.size());
    }
    EXPECT_LE(most, (3u + 1u) * 4u);
    EXPECT_EQ(owner->Shown(), Range(kCount - 12, kCount - 1));
}
