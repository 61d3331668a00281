/*
 * Drives a recycling list control through direct calls, scroll events and a simulated drag, and
 * compares the indexes it asks its owner for, the entries left in use and the content size. The
 * fixture wires the scroll view's event to OnValueChange, so a typical test calls Init, moves the
 * content and reads the owner's record. TakeAsked hands over the asks gathered since the previous
 * read, so a test that skips a read finds older asks in its next comparison. The expected indexes
 * rest on a pitch of 105 pixels vertically and 505 horizontally. Cloning is checked too, through
 * GameTools::AddChild and world.Instantiate.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fixtures/RecyclingListFixture.h"
#include "platform/ui/Scrollbar.h"
#include "ui/controls/GameTools.h"
#include "ui/controls/UIScroller.h"

using engine::LogKind;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Ints = std::vector<int>;
using IntSet = std::set<int>;

namespace {

// The owner window: entries the way IScrollWindow asks for them.
class Window : public IScrollWindow, public ListOwner<UIScroller, ItemIndex> {
  public:
    using ListOwner::ListOwner;
    // Each ask is forwarded to Provide in ListOwner, and the tests read the outcome back through
    // TakeAsked and Shown.
    void FreshScrollItem(int n) override { Provide(n); }
    void Reset() override {}
};

// Elements of a that b lacks. With the indexes shown before and after a scroll it yields the
// parked ones: {0..5} minus {2..7} is {0, 1}.
IntSet Minus(const IntSet& a, const IntSet& b) {
    IntSet out;
    for (int v : a)
        if (!b.count(v)) out.insert(v);
    return out;
}

}  // namespace

// A vertical list of 100 + 5 pixel cells, six at a time, whose refresh the owner connected
// to the scroll view's event.
class UIScrollerTest : public RecyclingListFixture {
  protected:
    // Movement, content and scroll view are set before any Init, because Init sizes the content
    // and fills the window from them. Tests that need another axis or viewCount override the
    // fields before their own Init.
    UIScrollerTest() {
        scroller = viewObject->AddComponent<UIScroller>();
        scroller->_movement = UIScroller::Arrangement::Vertical;
        scroller->_content = engine::Handle<engine::UiRect>(content);
        scroller->ScrollView = engine::Handle<engine::ScrollPane>(pane);
        // This listener is what turns a scroll into a refresh; without it the entries would stay
        // as they are until OnValueChange was called by hand. It captures this, so it may run only
        // while the fixture is alive.
        pane->onValueChanged.AddListener([this](Vector2 p) { scroller->OnValueChange(p); });
        window = std::make_unique<Window>(*scroller, contentObject->Transform(), *entryTemplate);
        RunFrames(1);  // the scroll view's first frame records where the content starts
    }
    // Puts the content at y, lets the scroll view take it in, then Init with count items.
    void Start(int count, float y, float x = 0) {
        // The position comes before Init because Init takes the first index from where the content
        // stands: y = 210 opens the window at 210 / 105 = 2. The asks Init makes are then thrown
        // away, so the next TakeAsked reports just what the tested call caused.
        content->SetAnchoredPosition({x, y});
        RunFrames(1);
        scroller->Init(window.get(), count);
        window->TakeAsked();
    }
    // Keeps the texts of error entries alone, so log lines of other kinds cannot upset a
    // comparison. Comparing the whole vector checks the number of errors as well as their wording.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& l : log.OfKind(LogKind::Error)) out.push_back(l.text);
        return out;
    }
    // Every entry in use sits at its cell; every queued one is parked.
    void ExpectPlaced() const {
        for (const auto& e : scroller->_itemList) {
            // Fatal on purpose, since the next line dereferences the view. An ASSERT returns from
            // this helper only, so the calling test carries on after the failure.
            ASSERT_TRUE(e->View.Get());
            EXPECT_EQ(e->View->Transform().LocalPosition(), scroller->GetPosition(e->Index())) << e->Index();
        }
        // A queued entry keeps its view but must give up its index for -2 and sit at x = -4000. A
        // leftover real index would let it be mistaken for an entry in use.
        for (const auto& e : scroller->_unUsedQueue) {
            EXPECT_EQ(e->Index(), -2);
            EXPECT_EQ(e->View->Transform().LocalPosition(), (Vector3{-4000, 0, 0}));
        }
    }

    // A plain pointer to a component created on viewObject; the fixture does not delete it. The
    // window, by contrast, is owned here and lent to Init as a raw pointer.
    UIScroller* scroller = nullptr;
    std::unique_ptr<Window> window;
};

TEST_F(UIScrollerTest, ScrollTableRefreshesOnlyWholeCellMovesAndParksWhatLeft) {
    scroller->Init(window.get(), 20);
    EXPECT_EQ(window->TakeAsked(), (Ints{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(content->SizeDelta(), (Vector2{200, 2100})) << "20 cells of 105";
    ExpectPlaced();
    // One scroll and its expected effect: the indexes asked for in order, those that left the
    // window, and those in use afterwards.
    struct Step {
        float y;
        Ints asked;
        IntSet parked;
        IntSet shown;
    };
    // The steps form a chain, each starting from the window the previous one left, so reordering
    // them changes the expected asks. For instance 210 / 105 = 2 moves 0..5 to 2..7, which asks
    // for 6 and 7 and parks 0 and 1, while 314.5 / 105 is still below 3 and changes nothing.
    const Step steps[] = {
        {50, {}, {}, {0, 1, 2, 3, 4, 5}},           // inside the first cell
        {210, {6, 7}, {0, 1}, {2, 3, 4, 5, 6, 7}},  // two cells on
        {314.5f, {}, {}, {2, 3, 4, 5, 6, 7}},       // still the third cell
        {-30, {0, 1}, {6, 7}, {0, 1, 2, 3, 4, 5}},  // elastic overshoot counts as 0
        {1470, {14, 15, 16, 17, 18, 19}, {0, 1, 2, 3, 4, 5}, {14, 15, 16, 17, 18, 19}},
        {1575, {}, {14}, {15, 16, 17, 18, 19}},  // past the data: nothing for 20
        {525, {5, 6, 7, 8, 9, 10}, {15, 16, 17, 18, 19}, {5, 6, 7, 8, 9, 10}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.y);
        // Copied before the scroll, since the parked set is the difference between this state and
        // the next.
        const IntSet before = window->Shown();
        ScrollTo({0, s.y});
        EXPECT_EQ(window->TakeAsked(), s.asked);
        EXPECT_EQ(Minus(before, window->Shown()), s.parked);
        EXPECT_EQ(window->Shown(), s.shown);
        ExpectPlaced();
    }
    EXPECT_EQ(ViewsUnderContent(), 6) << "views are reused, never made while scrolling";
}

TEST_F(UIScrollerTest, HorizontalListLaysCellsRightAndReadsTheFirstFromMinusX) {
    // Both fields change before Init, which uses them to choose the axis that grows and the number
    // of entries to fill.
    scroller->_movement = UIScroller::Arrangement::Horizontal;
    pane->horizontal = true;
    scroller->viewCount = 3;
    // Two cells at a pitch of 505 give x = 1010, and ten cells give the 5050 width below.
    EXPECT_EQ(scroller->GetPosition(2), (Vector3{1010, 0, 0}));
    scroller->Init(window.get(), 10);
    EXPECT_EQ(content->SizeDelta(), (Vector2{5050, 0})) << "width grows, height kept";
    EXPECT_EQ(window->TakeAsked(), (Ints{0, 1, 2}));
    // A horizontal list moves its content to the left, so the first index comes from -x: 1010 /
    // 505 = 2. Entry 2 stays in use, and just 3 and 4 are asked for.
    ScrollTo({-1010, 0});
    EXPECT_EQ(window->TakeAsked(), (Ints{3, 4}));
    EXPECT_EQ(window->Shown(), (IntSet{2, 3, 4}));
    ScrollTo({30, 0});
    EXPECT_EQ(window->Shown(), (IntSet{0, 1, 2})) << "past the start counts as 0";
    // With 10 items and three in view the clamp lies at 10 - 3 + 1 = 8, so index 4 passes
    // unchanged and the content lands at -4 * 505 = -2020.
    scroller->TurnIndexItem(4);
    EXPECT_EQ(content->AnchoredPosition(), (Vector2{-2020, 0}));
    EXPECT_EQ(window->Shown(), (IntSet{4, 5, 6}));
    ExpectPlaced();
}

TEST_F(UIScrollerTest, TurnIndexItemClampsBeyondBothEndsAndStopsTheScrollView) {
    // The target is the first index expected after clamping, which also fixes the content's y at
    // target * 105.
    struct Case {
        int count;
        int index;
        int target;
    };
    const Case cases[] = {
        {10, 7, 5},                                        // 10 - 6 + 1
        {10, 100, 5}, {10, 3, 3}, {10, -3, 0}, {4, 2, 0},  // fewer items than viewCount: always the start
        {6, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " items, index " << c.index);
        Start(c.count, 0, 7);
        // A velocity is given first so that the zero check has something to prove. If it survived
        // the jump, the scroll view could carry the content off the target in the next frame.
        pane->SetVelocity({0, 300});
        scroller->TurnIndexItem(c.index);
        EXPECT_EQ(pane->Velocity(), Vector2{});
        EXPECT_EQ(content->AnchoredPosition(), (Vector2{7, c.target * 105.0f})) << "x kept";
        // One past the last index shown. For 10 items and target 5 it is min(10, 11) = 10, so the
        // entries end at 9 and one cell of the window stays without data.
        const int last = std::min(c.count, c.target + 6);
        EXPECT_EQ(*window->Shown().begin(), c.target);
        EXPECT_EQ(*window->Shown().rbegin(), last - 1);
        RunFrames(1);
        EXPECT_EQ(*window->Shown().begin(), c.target) << "the scroll view's own report changes nothing";
    }
}

TEST_F(UIScrollerTest, InitWithNoItemsAsksNothingAndTheWindowGrowsWithInserts) {
    scroller->Init(window.get(), 0);
    EXPECT_TRUE(window->TakeAsked().empty());
    EXPECT_EQ(content->SizeDelta().y, 0.0f);
    // Moving away and back over an empty list must not ask for index 0, even though the window
    // covers cells.
    ScrollTo({0, 300});
    ScrollTo({0, 0});
    EXPECT_TRUE(window->TakeAsked().empty());
    // DataCount is read again on each pass, so the inserts go in at 0, 1, up to 7. Cells 0 to 5
    // lie inside the window and are asked for at once, while 6 and 7 only lengthen the content to
    // 8 * 105 = 840.
    for (int i = 0; i < 8; ++i) scroller->AddItem(scroller->DataCount());
    EXPECT_EQ(window->TakeAsked(), (Ints{0, 1, 2, 3, 4, 5})) << "appends inside the window only";
    EXPECT_EQ(scroller->DataCount(), 8);
    EXPECT_EQ(content->SizeDelta().y, 840.0f);
    ScrollTo({0, 210});
    EXPECT_EQ(window->TakeAsked(), (Ints{6, 7}));
    EXPECT_EQ(window->Shown(), (IntSet{2, 3, 4, 5, 6, 7})) << "a full window after the list grew from empty";
    ExpectPlaced();
}

TEST_F(UIScrollerTest, InsertsAtTheEdgesAndInsideShiftLaterEntries) {
    // Each case restarts from the same window, so unlike the scroll steps these rows are
    // independent of one another.
    struct Case {
        const char* what;
        int index;
        Ints asked;
        IntSet shown;
    };
    // The window shows 2..7 of 20 items.
    const Case cases[] = {
        {"before the window", 0, {}, {3, 4, 5, 6, 7, 8}},
        {"at the window's start", 2, {2}, {2, 3, 4, 5, 6, 7, 8}},
        {"inside", 5, {5}, {2, 3, 4, 5, 6, 7, 8}},
        {"at the window's last cell", 7, {7}, {2, 3, 4, 5, 6, 7, 8}},
        {"just past the window", 8, {}, {2, 3, 4, 5, 6, 7}},
        {"appended at DataCount", 20, {}, {2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(20, 210);
        // An insert renumbers the entries at or after its index and asks just for the new one. At
        // index 5, entries 5, 6 and 7 become 6, 7 and 8, so seven are in use until the next move;
        // at index 0 all six shift to 3..8 and no view is needed.
        scroller->AddItem(c.index);
        EXPECT_EQ(window->TakeAsked(), c.asked);
        EXPECT_EQ(window->Shown(), c.shown);
        EXPECT_EQ(scroller->DataCount(), 21);
        EXPECT_EQ(content->SizeDelta().y, 21 * 105.0f);
        ExpectPlaced();
        // 315 / 105 = 3, so index 2 falls out and every row ends with six entries, whether it came
        // here with six or seven.
        ScrollTo({0, 315});
        EXPECT_EQ(window->Shown(), (IntSet{3, 4, 5, 6, 7, 8})) << "the next move trims the extra entry";
    }
}

TEST_F(UIScrollerTest, OutOfRangeInsertsAndDeletesAreRefusedWithTheirMessages) {
    scroller->Init(window.get(), 5);
    window->TakeAsked();
    // The limits differ by one: with 5 items an insert at 5 would be an append, so 6 is the first
    // index refused, while a delete is already refused at 5.
    struct Case {
        bool add;
        int index;
        const char* message;
        int count = 5;  // the data count at the time
    };
    constexpr int kLargest = std::numeric_limits<int>::max();
    const Case cases[] = {
        {true, 6, "添加错误:6"},
        {true, -1, "添加错误:-1"},
        {false, 5, "删除错误:5"},
        {false, -1, "删除错误:-1"},
        // One more item than the largest count cannot be counted.
        {true, kLargest, "添加错误:2147483647", kLargest},
        {true, 0, "添加错误:0", kLargest},
        // Nothing to delete below a count of 0, down to the smallest.
        {false, 0, "删除错误:0", std::numeric_limits<int>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Setting the count leaves the entries alone, so 0..4 remain the expected window even at
        // the extreme counts. The log is cleared afterwards, so the comparison covers the refused
        // call alone.
        scroller->SetDataCount(c.count);
        log.Clear();
        if (c.add)
            scroller->AddItem(c.index);
        else
            scroller->DelItem(c.index);
        EXPECT_EQ(Errors(), (std::vector<std::string>{c.message}));
        EXPECT_EQ(scroller->DataCount(), c.count);
        EXPECT_EQ(window->Shown(), (IntSet{0, 1, 2, 3, 4}));
        EXPECT_TRUE(window->TakeAsked().empty());
    }
}

TEST_F(UIScrollerTest, DeletesDestroyTheViewShiftBackAndRefillTheEnd) {
    // Asked lists the refill at the end of the window. Deleting index 4 out of 2..7 moves 5, 6 and
    // 7 back to 4, 5 and 6 and asks for a new 7. Deleting index 0 instead moves the whole window
    // to 1..6, so the refill at 7 makes seven entries.
    struct Case {
        const char* what;
        int count;
        int index;
        Ints asked;
        IntSet shown;
    };
    // The window starts at 2 (of count items).
    const Case cases[] = {
        {"inside", 20, 4, {7}, {2, 3, 4, 5, 6, 7}},
        {"the window's first", 20, 2, {7}, {2, 3, 4, 5, 6, 7}},
        {"the window's last", 20, 7, {7}, {2, 3, 4, 5, 6, 7}},
        {"before the window", 20, 0, {7}, {1, 2, 3, 4, 5, 6, 7}},
        {"after the window", 20, 12, {}, {2, 3, 4, 5, 6, 7}},
        {"the last item, no data left for the end", 8, 7, {}, {2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.count, 210);
        // Stays null when the deleted index has no entry in use, and the destruction check is then
        // skipped.
        UIViewBase* deleted = nullptr;
        for (const auto& e : scroller->_itemList)
            if (e->Index() == c.index) deleted = e->View.Get();
        // The handle is taken before the delete because a raw pointer could not tell afterwards
        // whether its view still exists.
        engine::Handle<UIViewBase> deletedHandle(deleted);
        scroller->DelItem(c.index);
        EXPECT_EQ(window->TakeAsked(), c.asked);
        EXPECT_EQ(window->Shown(), c.shown);
        EXPECT_EQ(scroller->DataCount(), c.count - 1);
        ExpectPlaced();
        // A frame passes before the handle is tested, giving the destruction time to take effect.
        RunFrames(1);
        if (deleted) {
            EXPECT_FALSE(deletedHandle) << "the deleted entry's view is destroyed";
        }
    }
}

TEST_F(UIScrollerTest, DeletingWithNoEntryAsksForNothing) {
    // 5000 / 105 puts the first index at 47, beyond the 10 items, so Init creates no entry and the
    // delete has nothing to shift or refill from.
    content->SetAnchoredPosition({0, 5000});  // far past the data: no entry in use
    scroller->Init(window.get(), 10);
    EXPECT_TRUE(window->Shown().empty());
    scroller->DelItem(3);
    EXPECT_TRUE(window->TakeAsked().empty());
    EXPECT_EQ(scroller->DataCount(), 9);
}

TEST_F(UIScrollerTest, ReInitPoolsEveryEntryAndHandsTheirViewsOutBeforeCloning) {
    scroller->Init(window.get(), 20);
    ScrollTo({0, 210});  // two entries go through the queue
    ASSERT_EQ(ViewsUnderContent(), 6);
    // Holds addresses for comparison alone; nothing is dereferenced through this set, so it only
    // answers whether a view was seen before.
    std::set<UIViewBase*> earlier;
    for (const auto& e : scroller->_itemList) earlier.insert(e->View.Get());
    ScrollTo({0, 0});
    // Six views return to the pool and three are taken out again, which leaves three for the
    // GetNewObj calls further down. The fourth call finds the pool empty and has to clone.
    scroller->Init(window.get(), 3);
    EXPECT_TRUE(scroller->_unUsedQueue.empty());
    EXPECT_EQ(window->Shown(), (IntSet{0, 1, 2}));
    EXPECT_EQ(ViewsUnderContent(), 6) << "no clone while the pool holds views";
    for (const auto& e : scroller->_itemList) EXPECT_TRUE(earlier.count(e->View.Get()));
    ExpectPlaced();

    // The remaining three pooled views come next, then clones.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(earlier.count(scroller->GetNewObj(&contentObject->Transform(), entryTemplate)));
    UIViewBase* clone = scroller->GetNewObj(&contentObject->Transform(), entryTemplate);
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(earlier.count(clone));
    EXPECT_EQ(ViewsUnderContent(), 7);
}

TEST_F(UIScrollerTest, PooledViewsDestroyedByTheOwnerAreSkipped) {
    scroller->Init(window.get(), 2);
    std::vector<engine::SceneObject*> views;
    // The owning objects are kept rather than the entries, because the next Init empties the list
    // of entries.
    for (const auto& e : scroller->_itemList) views.push_back(&e->View->Owner());
    scroller->Init(window.get(), 0);
    world.Destroy(views[1]);  // the first pooled (pooling runs last to first)
    RunFrames(1);
    EXPECT_EQ(&scroller->GetNewObj(&contentObject->Transform(), entryTemplate)->Owner(), views[0]);
}

TEST_F(UIScrollerTest, DataCountResizesWithoutRefreshing) {
    scroller->Init(window.get(), 3);
    window->TakeAsked();
    // Only the content grows, to 12 * 105 = 1260. Entries 3 to 5 would already fit the window but
    // are not requested until a scroll triggers a refresh.
    scroller->SetDataCount(12);
    EXPECT_EQ(content->SizeDelta().y, 1260.0f);
    EXPECT_TRUE(window->TakeAsked().empty());
    ScrollTo({0, 105});
    EXPECT_EQ(window->Shown(), (IntSet{1, 2, 3, 4, 5, 6})) << "the window grew to six with the count";
}

TEST_F(UIScrollerTest, AutoHideHidesTheScrollbarOfShortLists) {
    SceneObject* barObject = MakeUi("Bar", {110, 0}, {20, 630});
    auto* bar = barObject->AddComponent<engine::Scrollbar>();
    scroller->Scrollbar = engine::Handle<engine::Scrollbar>(bar);
    scroller->AutoHide = true;
    struct Case {
        int count;
        bool shown;
    };
    // The counts pin the boundary between 4, hidden, and 5, shown, and their order crosses it in
    // both directions. Hiding must also unbind the bar from the scroll view, hence the null
    // expectation.
    for (const Case& c : {Case{3, false}, Case{5, true}, Case{4, false}, Case{20, true}}) {
        SCOPED_TRACE(c.count);
        scroller->Init(window.get(), c.count);
        EXPECT_EQ(barObject->ActiveSelf(), c.shown);
        EXPECT_EQ(pane->VerticalScrollbar(), c.shown ? bar : nullptr);
        EXPECT_EQ(pane->HorizontalScrollbar(), nullptr);
    }
    // Shown again after hiding: value 1 before binding, bound on the list's axis.
    scroller->Init(window.get(), 3);
    // The axis changes while the bar is hidden and unbound, so the next Init has to bind it on the
    // horizontal side alone.
    scroller->_movement = UIScroller::Arrangement::Horizontal;
    scroller->Init(window.get(), 5);
    EXPECT_EQ(pane->HorizontalScrollbar(), bar);
    EXPECT_EQ(pane->VerticalScrollbar(), nullptr);
    EXPECT_TRUE(barObject->ActiveSelf());

    scroller->AutoHide = false;
    // Deactivated by hand, so the final check proves that Init switches the bar on and does not
    // merely leave it on.
    barObject->SetActive(false);
    scroller->Init(window.get(), 1);
    EXPECT_TRUE(barObject->ActiveSelf()) << "without AutoHide even a short list shows it";
}

TEST_F(UIScrollerTest, ARealDragThroughTheInputSimulatorRefreshesTheList) {
    pane->movementType = engine::ScrollPane::MovementType::Elastic;
    scroller->Init(window.get(), 20);
    window->TakeAsked();
    // The first move passes the drag threshold; the content follows from the second on.
    input.Press(Screen({0, 0}));
    float y = 0;
    // The pointer travels 260 in total and the first 20 go to the drag threshold, so the content
    // moves 240. As 240 / 105 is a little over 2, the window becomes 2..7.
    for (float dy : {20.0f, 80.0f, 80.0f, 80.0f}) {
        y += dy;
        input.MoveTo(Screen({0, y}));
        RunFrames(1);
    }
    input.Release();
    EXPECT_EQ(content->AnchoredPosition().y, 240.0f);
    EXPECT_EQ(window->TakeAsked(), (Ints{6, 7}));
    EXPECT_EQ(window->Shown(), (IntSet{2, 3, 4, 5, 6, 7}));
    ExpectPlaced();
}

TEST_F(UIScrollerTest, AMillionItemsEndToEndKeepTheEntriesToTheWindow) {
    constexpr int kCount = 1000000;
    scroller->Init(window.get(), kCount);
    std::size_t most = 0;
    // Up to the last first index a clamped scroll view reaches.
    for (int cell = 0; cell <= kCount - 6; ++cell) {
        // Mid-cell: the content's float position is exact to a few pixels that far out.
        content->SetAnchoredPosition({0, cell * 105.0f + 52});
        // Called directly to spare a frame per cell. The argument is empty, so the index has to
        // come from the content's position.
        scroller->OnValueChange({});
        most = std::max(most, scroller->_itemList.size());
    }
    EXPECT_LE(most, 6u + 1u);
    EXPECT_EQ(window->Shown(), (IntSet{999994, 999995, 999996, 999997, 999998, 999999}));
    EXPECT_EQ(ViewsUnderContent(), 6);
}

TEST(GameToolsTest, AddChildClonesUnderTheParentWithItsLayer) {
    engine::World world;
    SceneObject* parent = world.CreateObject("Parent");
    parent->SetLayer(5);
    SceneObject* source = world.CreateTemplate("Cell");
    source->SetLayer(2);
    source->Transform().SetLocalPosition({3, 4, 0});
    SceneObject* child = world.CreateObject("Child", source);
    // Three different layers tell the outcomes apart: the clone's root takes 5 from the parent
    // instead of its own 2, while its child keeps 7.
    child->SetLayer(7);

    SceneObject* clone = GameTools::AddChild(&parent->Transform(), source);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->Transform().Parent(), &parent->Transform());
    EXPECT_EQ(clone->Transform().LocalPosition(), (Vector3{3, 4, 0}))
        << "the local placement stored in the template";
    EXPECT_EQ(clone->Layer(), 5);
    EXPECT_EQ(clone->Transform().GetChild(0).Owner().Layer(), 7) << "children keep their layers";

    // Counting the world's objects shows that a refused call leaves no stray clone behind, which
    // the null result alone would not reveal.
    const std::size_t objects = world.Objects().size();
    EXPECT_EQ(GameTools::AddChild(nullptr, source), nullptr);
    EXPECT_EQ(GameTools::AddChild(&parent->Transform(), nullptr), nullptr);
    EXPECT_EQ(world.Objects().size(), objects) << "nothing cloned";
}

TEST_F(UIScrollerTest, AClonedTemplateKeepsItsSettingsAndPointsIntoTheClone) {
    SceneObject* tpl = world.CreateTemplate("ListWindow");
    tpl->AddComponent<engine::UiRect>();
    auto* tplPane = tpl->AddComponent<engine::ScrollPane>();
    SceneObject* tplContent = world.CreateObject("Content", tpl);
    auto* tplRect = tplContent->AddComponent<engine::UiRect>();
    auto* tplList = tpl->AddComponent<UIScroller>();
    tplList->_movement = UIScroller::Arrangement::Vertical;
    tplList->viewCount = 4;
    tplList->cellHeight = 30;
    tplList->AutoHide = true;
    // Both handles point at objects inside the template. The clone's handles must lead to its own
    // child and pane, otherwise scrolling the clone would move the template's content.
    tplList->_content = engine::Handle<engine::UiRect>(tplRect);
    tplList->ScrollView = engine::Handle<engine::ScrollPane>(tplPane);

    SceneObject* clone = world.Instantiate(*tpl, canvasObject);
    auto* list = clone->GetComponent<UIScroller>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->viewCount, 4);
    EXPECT_EQ(list->cellHeight, 30);
    EXPECT_TRUE(list->AutoHide);
    EXPECT_EQ(list->_content.Get(), clone->Transform().GetChild(0).Owner().GetComponent<engine::UiRect>());
    EXPECT_EQ(list->ScrollView.Get(), clone->GetComponent<engine::ScrollPane>());
    EXPECT_TRUE(list->_itemList.empty());
    EXPECT_EQ(list->MyWindow(), nullptr);
}

namespace {

// An owner that is itself a component, as gameplay windows are.
class WindowComponent : public engine::Behaviour, public IScrollWindow {
  public:
    int asked = 0;
    void FreshScrollItem(int) override { ++asked; }
    void Reset() override {}
};

}  // namespace

TEST_F(UIScrollerTest, ADestroyedOwnerIsNeverCalled) {
    auto* owner = world.CreateObject("Window")->AddComponent<WindowComponent>();
    scroller->Init(owner, 20);
    EXPECT_EQ(owner->asked, 6);
    // The raw owner pointer is not used after this call, as the component may be gone once the
    // frame has run. MyWindow must then answer null.
    world.Destroy(&owner->Owner());
    RunFrames(1);
    EXPECT_EQ(scroller->MyWindow(), nullptr);
    ScrollTo({0, 420});  // would ask for four new indexes
    scroller->AddItem(5);
    scroller->TurnIndexItem(2);
    EXPECT_TRUE(scroller->_itemList.empty());
}
