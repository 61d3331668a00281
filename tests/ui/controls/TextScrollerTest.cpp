/*
 * Tests the scroller that shows a growing log as a column of text chunks inside a scroll view. The
 * fixture builds a real view, content and template in a test world, and the tests append text,
 * step frames, and compare chunk texts, heights and positions with exact numbers. Appending works
 * at once, while stacking positions and the content's height are settled by the next frame, so
 * many checks follow a RunFrames call. Chunks move between the shown list and a cache: clearing
 * fills the cache, and appending draws on it before cloning. The later tests cover the animated
 * scroll to the bottom and how drags pause and resume it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/UiFixture.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/TextureImage.h"
#include "ui/controls/TextScroller.h"

using engine::Handle;
using engine::SceneObject;
using engine::TextLabel;
using engine::UiRect;
using engine::Vector2;

namespace {

// Lines 16 high, so that heights and scroll steps come out exact.
class SixteenHigh : public engine::TextMetrics {
  public:
    float LineHeight(int, float) const override { return 16; }
};

}  // namespace

// A 924 x 100 scroll view at the screen's centre; the chunks' parent is its content, whose
// top-left corner sits at the view's top-left. Chunks are cloned from a template label
// anchored at its parent's top-left, holding a sample text.
class TextScrollerTest : public UiFixture {
  protected:
    TextScrollerTest() {
        view = MakeUi("Log", {0, 0}, {924, 100});
        view->AddComponent<engine::TextureImage>();
        pane = view->AddComponent<engine::ScrollPane>();
        pane->horizontal = false;
        pane->movementType = engine::ScrollPane::MovementType::Clamped;
        pane->inertia = false;
        root = MakeUi("Root", {0, 0}, {924, 0}, view)->GetComponent<UiRect>();
        TopLeft(*root);
        pane->content = Handle<UiRect>(root);

        // The template lives outside the view, so the child counts taken on the content later
        // cover chunks alone.
        SceneObject* line = world.CreateTemplate("Line");
        TopLeft(*line->AddComponent<UiRect>());
        auto* label = line->AddComponent<TextLabel>();
        // A text that no test appends: if a clone kept it, the exact text comparisons would fail.
        label->SetText("sample");

        scroller = view->AddComponent<TextScroller>();
        scroller->TextTemplate = Handle<TextLabel>(label);
        scroller->MyScrollView = Handle<engine::ScrollPane>(pane);
        scroller->RootTextItem = Handle<UiRect>(root);
        scroller->ItemHeight = 48;  // three lines
    }

    // With anchors and pivot all at the top-left, y is 0 at the parent's top and falls going down:
    // a chunk below one of 48 sits at y = -48.
    static void TopLeft(UiRect& rect) {
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetPivot({0, 1});
        rect.SetAnchoredPosition({0, 0});
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& chunk : scroller->TextList()) out.push_back(chunk->GetText());
        return out;
    }
    std::vector<float> Heights() const {
        std::vector<float> out;
        for (const auto& chunk : scroller->TextList()) out.push_back(chunk->GetUiRect().GetRect().height);
        return out;
    }
    // Read straight from the rects without stepping a frame, so a test can see where a chunk was
    // placed first and where the next frame moves it.
    std::vector<float> Ys() const {
        std::vector<float> out;
        for (const auto& chunk : scroller->TextList()) out.push_back(chunk->GetUiRect().AnchoredPosition().y);
        return out;
    }
    // Fills the chunk list with full chunks of three one-letter lines each.
    void FullChunks(int count) {
        // Letters restart at 'a' on each call: FullChunks(2) gives "a\r\na\r\na" and
        // "b\r\nb\r\nb". This needs an empty list or a full last chunk to start from, and the
        // ItemHeight of 48; otherwise the first lines would join the chunk already there.
        for (int i = 0; i < count; ++i)
            for (int line = 0; line < 3; ++line)
                scroller->AddNewTextLine(std::string(1, static_cast<char>('a' + i)));
        // Lets the scroller stack the chunks and give the content its height before the caller
        // looks.
        RunFrames(1);
    }

    // Member initialisers run before the constructor's body, so the 16-high lines are in force
    // before any label gets its text.
    engine::ScopedTextMetrics metrics{std::make_shared<SixteenHigh>()};
    SceneObject* view = nullptr;
    engine::ScrollPane* pane = nullptr;
    UiRect* root = nullptr;
    TextScroller* scroller = nullptr;
};

// Runs each way of appending on an emptied scroller and compares the chunk list left behind. A
// chunk counts as full once its height reaches ItemHeight, here 3 x 16 = 48.
TEST_F(TextScrollerTest, AppendsGoIntoTheLastChunkUntilItIsFull) {
    struct Case {
        const char* what;
        std::function<void(TextScroller&)> run;
        std::vector<std::string> texts;
        std::vector<float> heights;
    } cases[] = {
        {"the first line: no leading break",
         [](TextScroller& s) { s.AddNewTextLine("hello"); },
         {"hello"},
         {16}},
        {"a line into a chunk with text",
         [](TextScroller& s) {
             s.AddNewTextLine("a");
             s.AddNewTextLine("b");
         },
         {"a\r\nb"},
         {32}},
        {"text without a break",
         [](TextScroller& s) {
             s.AddText("a", false);
             s.AddText("b", false);
         },
         {"ab"},
         {16}},
        {"a full chunk starts a new one, without the line's break",
         [](TextScroller& s) {
             // After "c" the chunk is 48 high and so full; "d" opens a second chunk, whose text
             // must not begin with the "\r\n" that a new line normally brings.
             for (const char* l : {"a", "b", "c", "d"}) s.AddNewTextLine(l);
         },
         {"a\r\nb\r\nc", "d"},
         {48, 16}},
        {"a text without breaks stays in the full chunk",
         [](TextScroller& s) {
             // The chunk is full here too, but "+" holds no break. Moving it to a new chunk would
             // split a line in two, so it is joined to "c".
             for (const char* l : {"a", "b", "c"}) s.AddNewTextLine(l);
             s.AddTextCheckCanNewText("+", false);
         },
         {"a\r\nb\r\nc+"},
         {48}},
        {"a text with a break may start a chunk, which loses the break",
         [](TextScroller& s) {
             for (const char* l : {"a", "b", "c"}) s.AddNewTextLine(l);
             s.AddTextCheckCanNewText("\r\nd", false);
         },
         {"a\r\nb\r\nc", "d"},
         {48, 16}},
        {"a new chunk loses only the first of two \"\\n\"",
         [](TextScroller& s) {
             // The break that is kept makes an empty first line, so the new chunk is 2 x 16 = 32
             // high.
             for (const char* l : {"a", "b", "c"}) s.AddNewTextLine(l);
             s.AddText("\n\nd", false);
         },
         {"a\r\nb\r\nc", "\nd"},
         {48, 32}},
        {"\"\" into a new chunk gives it height 1",
         [](TextScroller& s) {
             for (const char* l : {"a", "b", "c"}) s.AddNewTextLine(l);
             s.AddText("", false);
         },
         {"a\r\nb\r\nc", ""},
         {48, 1}},
        {"the core append without a new chunk keeps filling the last",
         [](TextScroller& s) {
             for (const char* l : {"a", "b", "c"}) s.AddNewTextLine(l);
             // The last argument forbids a new chunk, so the fourth line takes this one past
             // ItemHeight to 4 x 16 = 64.
             s.AddText("d", true, false);
         },
         {"a\r\nb\r\nc\r\nd"},
         {64}},
        {"needClear empties first",
         [](TextScroller& s) {
             // The second call empties the list before it appends, so "b" is a first line again
             // and gets no leading break.
             s.AddNewTextLine("a");
             s.AddNewTextLine("b", true);
         },
         {"b"},
         {16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the list but keeps its chunks in the cache, so the cases after the first also
        // show that a reused chunk carries over no text or height.
        scroller->ClearMsg();
        c.run(*scroller);
        EXPECT_EQ(Texts(), c.texts);
        EXPECT_EQ(Heights(), c.heights);
        // A chunk is as wide as the content, whatever its text.
        for (const auto& chunk : scroller->TextList()) EXPECT_EQ(chunk->GetUiRect().GetRect().width, 924);
    }
}

TEST_F(TextScrollerTest, NewChunksAreClonedBelowTheLastAndPlacedAgainOnTheNextFrame) {
    // Set before any chunk exists, so that the clones take it over; checked on the second chunk
    // below.
    scroller->TextRayCast = false;
    FullChunks(2);
    ASSERT_EQ(scroller->TextList().size(), 2u);
    EXPECT_EQ(Ys(), (std::vector<float>{0, -48}));
    EXPECT_EQ(scroller->ContentSize(), 96);
    EXPECT_EQ(root->GetRect().height, 96);
    const TextLabel& second = *scroller->TextList()[1];
    // Clones must hang under the content, or they would not scroll with it.
    EXPECT_EQ(&second.Transform().Parent()->Owner(), &root->Owner());
    EXPECT_FALSE(second.RaycastTarget());
    EXPECT_EQ(second.Transform().LocalScale(), (engine::Vector3{1, 1, 1}));

    // The chunk above grows after the new one was placed: the next frame follows it.
    scroller->AddNewTextLine("c");
    scroller->AddNewTextLine("c");
    scroller->AddNewTextLine("c");
    scroller->AddNewTextLine("d");  // a fourth chunk at -144
    // Grows the third chunk from 48 to 60.75 behind the scroller's back. The fourth stays at -144
    // until a frame restacks it at -(48 + 48 + 60.75) = -156.75.
    scroller->TextList()[2]->GetUiRect().SetSizeWithCurrentAnchors(UiRect::Axis::Vertical, 60.75f);
    EXPECT_EQ(Ys().back(), -144);
    RunFrames(1);
    EXPECT_EQ(Ys().back(), -156.75f);
    EXPECT_EQ(scroller->ContentSize(), 48 + 48 + 60 + 16);  // each height cut to whole pixels
}

// Once MaxItemNum chunks are listed and the last is full, the next line takes the first chunk,
// empties it and moves it to the end, so the number of labels stops growing.
TEST_F(TextScrollerTest, AtTheCapTheOldestChunkIsEmptiedAndReusedAtTheBottom) {
    scroller->MaxItemNum = 3;
    FullChunks(3);
    // Remembers the labels by address, which tells a rotated chunk from a fresh clone with the
    // same text.
    const std::vector<TextLabel*> before{scroller->TextList()[0].Get(), scroller->TextList()[1].Get(),
                                         scroller->TextList()[2].Get()};
    // The content is 144 high in a view of 100, so there is room to scroll and position 1, the
    // top, differs from 0. Without this start the jump to the bottom could not be seen.
    pane->SetVerticalNormalizedPosition(1);
    ASSERT_EQ(pane->VerticalNormalizedPosition(), 1);

    scroller->AddNewTextLine("d");
    EXPECT_EQ(pane->VerticalNormalizedPosition(), 0);  // jumped to the bottom
    ASSERT_EQ(scroller->TextList().size(), 3u);
    EXPECT_EQ(scroller->TextList()[0].Get(), before[1]);
    EXPECT_EQ(scroller->TextList()[2].Get(), before[0]);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"b\r\nb\r\nb", "c\r\nc\r\nc", "d"}));
    // The chunks left have moved up by the height of the one taken away, in the same call and
    // without a frame in between.
    EXPECT_EQ(Ys(), (std::vector<float>{0, -48, -96}));
    // The reused label also becomes the content's last child, which keeps the child order equal to
    // the list order.
    EXPECT_EQ(before[0]->Transform().GetSiblingIndex(), root->Transform().ChildCount() - 1);
    RunFrames(1);
    EXPECT_EQ(scroller->ContentSize(), 112);
    EXPECT_EQ(root->Transform().ChildCount(), 3u);  // nothing cloned

    // A cap of one keeps rotating the one chunk, at the top.
    scroller->ClearMsg();
    // The three chunks wait in the cache now. With a cap of one, "a" fills the first of them, and
    // "b" then empties and refills that same chunk, at y = 0.
    scroller->MaxItemNum = 1;
    FullChunks(2);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"b\r\nb\r\nb"}));
    EXPECT_EQ(Ys(), (std::vector<float>{0}));
}

TEST_F(TextScrollerTest, ChunksDestroyedFromOutsideAreDroppedAndEveryLaterMessageShows) {
    // Gameplay code may clear the log by destroying the content's children.
    struct Case {
        const char* what;
        std::function<void(TextScroller&)> fill;
        // Called only after fill has run, and returns plain pointers in a vector of its own, so
        // destroying the labels does not disturb the list being walked.
        std::function<std::vector<TextLabel*>(TextScroller&)> victims;
        bool stepAfter;  // let the destroys run before appending
    } cases[] = {
        {"a chunk waiting in the cache",
         [this](TextScroller& s) {
             FullChunks(2);
             s.ClearMsg();
         },
         [](TextScroller& s) { return std::vector<TextLabel*>{s.TextCached()[0].Get()}; }, true},
        {"a chunk waiting in the cache, its destroy pending",
         [this](TextScroller& s) {
             FullChunks(2);
             s.ClearMsg();
         },
         [](TextScroller& s) { return std::vector<TextLabel*>{s.TextCached()[0].Get()}; }, false},
        {"the last chunk", [this](TextScroller&) { FullChunks(2); },
         [](TextScroller& s) { return std::vector<TextLabel*>{s.TextList().back().Get()}; }, true},
        {"the oldest chunk at the cap", [this](TextScroller&) { FullChunks(3); },
         [](TextScroller& s) { return std::vector<TextLabel*>{s.TextList().front().Get()}; }, true},
        {"every chunk of a full list", [this](TextScroller&) { FullChunks(3); },
         [](TextScroller& s) {
             std::vector<TextLabel*> all;
             for (const auto& chunk : s.TextList()) all.push_back(chunk.Get());
             return all;
         },
         true},
        {"every chunk of a full list, the destroys pending", [this](TextScroller&) { FullChunks(3); },
         [](TextScroller& s) {
             std::vector<TextLabel*> all;
             for (const auto& chunk : s.TextList()) all.push_back(chunk.Get());
             return all;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scroller->ClearMsg();
        scroller->MaxItemNum = 3;
        c.fill(*scroller);
        for (TextLabel* victim : c.victims(*scroller)) world.Destroy(&victim->Owner());
        if (c.stepAfter) RunFrames(1);
        // Ten lines need at least four chunks at three lines each, more than the cap of three, so
        // each case also goes through rotation after the loss.
        for (int i = 0; i < 10; ++i) {
            const std::string msg = "m" + std::to_string(i);
            bool threw = false;
            // An exception is turned into a failure that names the message, and the loop goes on
            // to show whether later messages recover.
            try {
                scroller->AddNewTextLine(msg);
            } catch (const std::exception&) {
                threw = true;
            }
            EXPECT_FALSE(threw) << msg;
            // A chunk may hold earlier lines before this one, hence ends_with rather than
            // equality. A label whose destroy is still pending does not count: it would vanish at
            // the next frame together with the message.
            const TextLabel* last =
                scroller->TextList().empty() ? nullptr : scroller->TextList().back().Get();
            EXPECT_TRUE(last && !last->Owner().IsDestroyRequested() && last->GetText().ends_with(msg))
                << msg << " shows in the newest chunk";
        }
        // Lets pending destroys finish and the scroller restack what is left before positions and
        // size are compared.
        RunFrames(1);
        // The chunks left are stacked from the top, and the content holds them all.
        float y = 0;
        int total = 0;
        for (const auto& handle : scroller->TextList()) {
            if (!handle) {
                ADD_FAILURE() << "a destroyed chunk is still listed";
                continue;
            }
            EXPECT_EQ(handle->GetUiRect().AnchoredPosition().y, y);
            y -= handle->GetUiRect().GetRect().height;
            // Cuts each height to whole pixels before adding, the way the content size is summed.
            total += static_cast<int>(handle->GetUiRect().GetRect().height);
        }
        EXPECT_EQ(scroller->ContentSize(), total);
        EXPECT_LE(scroller->TextList().size(), 3u);
    }
}

TEST_F(TextScrollerTest, ClearingCachesTheChunksAndAppendsReuseThemFirst) {
    FullChunks(2);
    const TextLabel* first = scroller->TextList()[0].Get();
    const TextLabel* second = scroller->TextList()[1].Get();
    // Scrolls the content away from its origin, so that the check after the clear shows it was
    // really put back.
    root->SetAnchoredPosition({0, 120});
    scroller->ClearMsg();
    EXPECT_TRUE(scroller->TextList().empty());
    ASSERT_EQ(scroller->TextCached().size(), 2u);
    // Cached chunks stay active under the content; empty text and a height of 0 are what keep them
    // from showing or taking room.
    for (const auto& chunk : scroller->TextCached()) {
        EXPECT_EQ(chunk->GetText(), "");
        EXPECT_EQ(chunk->GetUiRect().GetRect().height, 0);
        EXPECT_EQ(chunk->GetUiRect().AnchoredPosition(), (Vector2{0, 0}));
        EXPECT_TRUE(chunk->Owner().ActiveSelf());
    }
    EXPECT_EQ(root->AnchoredPosition(), (Vector2{0, 0}));

    // The cache comes first, in order; the template's sample text never shows.
    FullChunks(3);
    EXPECT_EQ(scroller->TextList()[0].Get(), first);
    EXPECT_EQ(scroller->TextList()[1].Get(), second);
    EXPECT_EQ(root->Transform().ChildCount(), 3u);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"a\r\na\r\na", "b\r\nb\r\nb", "c\r\nc\r\nc"}));
    EXPECT_TRUE(scroller->TextCached().empty());
}

TEST_F(TextScrollerTest, TheBottomAnimationFallsBySpeedOverContentHeightEachFrame) {
    for (int i = 0; i < 50; ++i) scroller->AddText("x", true, false);  // one chunk 800 high
    scroller->MoveBottomSpd = 3200;                                    // 0.25 a frame of 0.0625 s
    RunFrames(1);
    pane->SetVerticalNormalizedPosition(1);
    scroller->MoveBottom();
    // Quarters are exact in binary floating point, so the positions can be compared with
    // EXPECT_EQ.
    const float expected[] = {0.75f, 0.5f, 0.25f, 0};
    for (float p : expected) {
        RunFrames(1);
        SCOPED_TRACE(p);
        EXPECT_EQ(pane->VerticalNormalizedPosition(), p);
        EXPECT_EQ(scroller->CurBottomPos(), p);
    }
    EXPECT_FALSE(scroller->IsMovingBottom());
    EXPECT_EQ(scroller->CurUseFrame(), 0);

    // Already at the bottom, it still lasts two frames.
    scroller->MoveBottom();
    RunFrames(1);
    EXPECT_TRUE(scroller->IsMovingBottom());
    RunFrames(1);
    EXPECT_FALSE(scroller->IsMovingBottom());

    // DirectToTop and DirectToBottom end it at once.
    pane->SetVerticalNormalizedPosition(0.5f);
    scroller->MoveBottom();
    scroller->DirectToTop();
    EXPECT_FALSE(scroller->IsMovingBottom());
    EXPECT_EQ(root->AnchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(pane->VerticalNormalizedPosition(), 1);
    scroller->MoveBottom();
    scroller->DirectToBottom();
    EXPECT_FALSE(scroller->IsMovingBottom());
    EXPECT_EQ(pane->VerticalNormalizedPosition(), 0);
}

TEST_F(TextScrollerTest, AContentOfNoHeightJumpsToTheBottomInsteadOfWritingNaN) {
    // A content of no height placed below the view's top reads as position 1: speed / 0
    // must not reach the scroll view.
    for (int i = 0; i < 20; ++i) scroller->AddText("x", true, false);
    RunFrames(1);
    scroller->ClearMsg();
    // Must come after ClearMsg, which sets the content back to its origin.
    root->SetAnchoredPosition({0, -30});
    scroller->MoveBottom();
    RunFrames(1);
    EXPECT_EQ(root->GetRect().height, 0);
    // The animation takes 0 as its position when there is no height to divide by, and ends on the
    // second frame like one started at the bottom.
    EXPECT_EQ(scroller->CurBottomPos(), 0);
    EXPECT_FALSE(std::isnan(pane->VerticalNormalizedPosition()));
    RunFrames(1);
    EXPECT_FALSE(scroller->IsMovingBottom());
}

// Starts from one chunk 800 high, scrolled to the top. At 0.025 a frame the way down takes 40
// frames, so the animation is still running whenever a test pauses it.
class TextScrollerDragTest : public TextScrollerTest {
  protected:
    TextScrollerDragTest() {
        for (int i = 0; i < 50; ++i) scroller->AddText("x", true, false);
        scroller->MoveBottomSpd = 320;  // 0.025 a frame: long enough to pause
        RunFrames(1);
        pane->SetVerticalNormalizedPosition(1);
    }
    // These call the scroller's handlers directly, for tests that need the pause logic but no
    // pointer moving over the view.
    void BeginDrag() { scroller->OnBeginDrag(event); }
    void EndDrag() { scroller->OnEndDrag(event); }
    // The first flag says whether a drag pauses the animation, the second whether its end resumes
    // at once or may wait. The recorded names show when the two actions run.
    void Actions(bool stop, bool immediate) {
        scroller->SetDragAction([this] { events.Record("begin"); }, [this] { events.Record("end"); }, stop,
                                immediate);
    }

    engine::PointerEvent event;
};

TEST_F(TextScrollerDragTest, WithoutSetDragActionDragsNeverPause) {
    scroller->MoveBottom();
    // Through the input: the scroll view's object receives the drag, with the scroller on it.
    input.Press(Screen({0, 0}));
    input.MoveTo(Screen({0, -30}));
    EXPECT_TRUE(pane->IsDragging());
    EXPECT_TRUE(scroller->CanMoveBottom());
    input.Release();
    RunFrames(1);
    // The frame is counted, so the animation went on although the view had just been dragged.
    EXPECT_EQ(scroller->CurUseFrame(), 1);

    Actions(false, true);  // actions set, but drags told not to stop the scroll
    BeginDrag();
    EXPECT_TRUE(scroller->CanMoveBottom());
    // With the stop flag off, even the begin action is skipped.
    EXPECT_TRUE(events.Events().empty());
}

TEST_F(TextScrollerDragTest, ADragThroughTheInputPausesAndTheEndResumesAtOnce) {
    Actions(true, true);
    scroller->MoveBottom();
    RunFrames(2);
    input.Press(Screen({0, 0}));
    input.MoveTo(Screen({0, -30}));
    EXPECT_FALSE(scroller->CanMoveBottom());
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"begin"}));
    RunFrames(3);
    // Five frames have passed since MoveBottom, but only the two before the drag were counted.
    EXPECT_EQ(scroller->CurUseFrame(), 2);  // paused, still under way
    EXPECT_TRUE(scroller->IsMovingBottom());
    input.Release();
    EXPECT_TRUE(scroller->CanMoveBottom());
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"begin", "end"}));
    RunFrames(1);
    EXPECT_EQ(scroller->CurUseFrame(), 3);  // continues from where it is
}

// With the immediate flag off, the end of a drag resumes at once only if a scrollbar's value is
// close to 0. Here 0.005 is close enough and 0.5 is not; without bars there is nothing to judge
// by, so the delay applies.
TEST_F(TextScrollerDragTest, TheEndOfADragResumesAtOnceNearTheBottomElseAfterAPause) {
    auto* barObject = MakeUi("Bar", {0, 0}, {20, 100});
    auto* bar = barObject->AddComponent<engine::Scrollbar>();
    auto* sideObject = MakeUi("Side", {0, 0}, {100, 20});
    auto* side = sideObject->AddComponent<engine::Scrollbar>();
    struct Case {
        const char* what;
        bool withVertical;
        float vertical;
        bool withHorizontal;
        float horizontal;
        bool atOnce;
    } cases[] = {
        {"vertical bar near the bottom", true, 0.005f, false, 0, true},
        {"vertical bar half way", true, 0.5f, false, 0, false},
        {"horizontal bar at the start", true, 0.5f, true, 0.005f, true},
        {"no bars", false, 0, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both bars are detached first, since the pane keeps those of the previous case.
        pane->SetVerticalScrollbar(nullptr);
        pane->SetHorizontalScrollbar(nullptr);
        if (c.withVertical) pane->SetVerticalScrollbar(bar);
        if (c.withHorizontal) pane->SetHorizontalScrollbar(side);
        bar->SetValueWithoutNotify(c.vertical);
        side->SetValueWithoutNotify(c.horizontal);
        Actions(true, false);
        BeginDrag();
        EXPECT_FALSE(scroller->CanMoveBottom());
        EndDrag();
        EXPECT_EQ(scroller->CanMoveBottom(), c.atOnce);
        if (!c.atOnce) {
            RunFrames(11);  // 0.6875 s
            EXPECT_FALSE(scroller->CanMoveBottom());
            RunFrames(1);  // 0.75 s: the delayed resume has come
            EXPECT_TRUE(scroller->CanMoveBottom());
        }
        EXPECT_EQ(events.Take(), (std::vector<std::string>{"begin", "end"}));
    }
}

// The end action belongs to the resume, not to the release: the first EndDrag is cancelled by the
// second drag, and no "end" is recorded for it.
TEST_F(TextScrollerDragTest, ANewDragWithinTheDelayCancelsTheResume) {
    Actions(true, false);
    BeginDrag();
    EndDrag();
    RunFrames(5);
    BeginDrag();
    // 20 frames are 1.25 s, well beyond the delay of at most 0.75 s, so a resume left over from
    // the first drag would have shown by now.
    RunFrames(20);
    EXPECT_FALSE(scroller->CanMoveBottom());
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"begin", "begin"}));
    EndDrag();
    RunFrames(12);
    EXPECT_TRUE(scroller->CanMoveBottom());
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"end"}));
}

TEST_F(TextScrollerTest, ACopyTakesTheTemplateSettingsPointedAtItsOwnTree) {
    scroller->MaxItemNum = 4;
    scroller->MoveBottomSpd = 900;
    // Gives the source chunks and a running animation, so the empty list and the idle state of the
    // copy prove that run-time state stays behind.
    FullChunks(2);
    scroller->MoveBottom();
    auto* copy = world.Instantiate(*scroller);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->MaxItemNum, 4);
    EXPECT_EQ(copy->ItemHeight, 48);
    EXPECT_EQ(copy->MoveBottomSpd, 900);
    // Handles to objects inside the copied tree must lead to the copy's own objects; otherwise the
    // copy would write into the log of the original.
    EXPECT_EQ(copy->MyScrollView.Get(), copy->Owner().GetComponent<engine::ScrollPane>());
    EXPECT_EQ(&copy->RootTextItem->Owner(), copy->Owner().Find("Root"));
    EXPECT_EQ(copy->TextTemplate, scroller->TextTemplate);  // outside the tree: shared
    EXPECT_TRUE(copy->TextList().empty());
    EXPECT_FALSE(copy->IsMovingBottom());
}
