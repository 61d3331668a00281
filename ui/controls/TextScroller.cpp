/*
 * Shows a growing log as a stack of label chunks, so that an append rewrites one chunk and not the
 * whole text. AddText picks the last chunk, a cached or new one, or at the cap the oldest one
 * recycled, then appends and resizes it. Each update settles a pending placement, sums the heights
 * into the content size and only then steps the animated scroll. Dragging pauses that scroll
 * through mCanMoveBottom, and StartScroll releases it, at once or after a delay.
 */
#include "ui/controls/TextScroller.h"

#include <cstdint>
#include <utility>

#include "platform/core/Checked.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "ui/controls/ScrollToBottom.h"

namespace {

constexpr const char* kStartScroll = "StartScroll";
constexpr double kResumeDelay = 0.7;

float Height(const engine::UiRect& rect) { return rect.GetRect().height; }

}  // namespace

// Only settings are copied. Chunk lists, drag actions and a running animation stay with the
// original, so a copy does not write into its source's chunks.
TextScroller::TextScroller(const TextScroller& other)
    : Cloneable(other),
      MaxItemNum(other.MaxItemNum),
      ItemHeight(other.ItemHeight),
      ItemWidth(other.ItemWidth),
      TextRayCast(other.TextRayCast),
      TextTemplate(other.TextTemplate),
      MyScrollView(other.MyScrollView),
      MoveBottomSpd(other.MoveBottomSpd),
      RootTextItem(other.RootTextItem) {}

void TextScroller::OnCreate() {
    // Registered by name because the drag handlers schedule and cancel the call under that name.
    RegisterInvokable(kStartScroll, [this] { StartScroll(); });
}

void TextScroller::OnCloned(const engine::CloneMap& map) {
    Cloneable::OnCloned(map);
    TextTemplate = map.Remap(TextTemplate);
    MyScrollView = map.Remap(MyScrollView);
    RootTextItem = map.Remap(RootTextItem);
}

// Stacks downwards with y falling: below a chunk at y -100 with height 50 the next one lands at
// -150. Without a chunk above it goes to the top.
void TextScroller::PlaceBelow(engine::UiRect& chunk, const engine::UiRect* above) {
    if (!above) {
        chunk.SetAnchoredPosition({0, 0});
        return;
    }
    chunk.SetAnchoredPosition({0, above->AnchoredPosition().y - Height(*above)});
}

// Keeps the labels for reuse: each is emptied, collapsed and moved to the cache.
void TextScroller::Clear() {
    const engine::UiRect* previous = nullptr;
    for (const auto& handle : mTextList) {
        engine::TextLabel* chunk = handle.Get();
        if (!chunk) continue;
        chunk->SetText("");
        engine::UiRect& rect = chunk->GetUiRect();
        // Collapsed before the next chunk is placed, so with zero heights all of them end up at y
        // 0.
        rect.SetSizeWithCurrentAnchors(engine::UiRect::Axis::Vertical, 0);
        mTextCached.push_back(handle);
        PlaceBelow(rect, previous);
        previous = &rect;
    }
    mTextList.clear();
    RootTextItem->SetAnchoredPosition({0, 0});
    // The chunk waiting to be placed again is in the cache now.
    resetPos = false;
}

// Takes cached labels first, oldest first, and instantiates the template only when none is left.
// The caller has to add the result to mTextList.
engine::TextLabel* TextScroller::NewTextItem() {
    while (!mTextCached.empty()) {
        engine::TextLabel* chunk = mTextCached.front().Get();
        mTextCached.erase(mTextCached.begin());
        if (!chunk) continue;  // destroyed from outside while cached
        // The width is set again as ItemWidth may have changed since caching; Clear already
        // emptied the text.
        chunk->GetUiRect().SetSizeWithCurrentAnchors(engine::UiRect::Axis::Horizontal,
                                                     static_cast<float>(ItemWidth));
        return chunk;
    }
    engine::UiRect& root = *RootTextItem;
    engine::TextLabel* chunk = GetWorld().Instantiate(*TextTemplate, &root.Owner());
    engine::Transform& transform = chunk->Transform();
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
    engine::UiRect& rect = chunk->GetUiRect();
    rect.SetSizeWithCurrentAnchors(engine::UiRect::Axis::Horizontal, static_cast<float>(ItemWidth));
    rect.SetSizeWithCurrentAnchors(engine::UiRect::Axis::Vertical, 0);
    chunk->SetRaycastTarget(TextRayCast);
    // A chunk holds only what was appended to it, never the template's sample text.
    chunk->SetText("");
    return chunk;
}

void TextScroller::AddTextCheckCanNewText(const std::string& msg, bool needClear) {
    // "\r\n" holds a "\n" too.
    AddText(msg, false, msg.find('\n') != std::string::npos, needClear);
}

void TextScroller::DropDeadChunks() {
    // Gameplay code may clear the log by destroying the content's children: their handles
    // go, and the chunks left are stacked again from the top so that no gap stays above them.
    const auto dead = [](const engine::Handle<engine::TextLabel>& handle) {
        // A chunk whose destruction is only requested still resolves through its handle, so both
        // tests are needed.
        const engine::TextLabel* chunk = handle.Get();
        return !chunk || chunk->Owner().IsDestroyRequested();
    };
    std::erase_if(mTextCached, dead);
    // Losing cached labels alone leaves no gap in the stack, so nothing is moved then.
    if (std::erase_if(mTextList, dead) == 0) return;
    const engine::UiRect* previous = nullptr;
    for (const auto& handle : mTextList) {
        engine::UiRect& rect = handle->GetUiRect();
        PlaceBelow(rect, previous);
        previous = &rect;
    }
    if (!resetPos) return;
    // The newest chunk, when it is still there, follows the chunk now above it.
    resetPos = false;
    // Indexes have shifted, so the pending chunk is found by its rect. If A and B of A, B, C are
    // gone, C is now first, gets no chunk above and goes to the top.
    for (std::size_t i = 0; i < mTextList.size(); ++i) {
        if (!curTextTrans.Is(&mTextList[i]->GetUiRect())) continue;
        lastTextTrans =
            i > 0 ? engine::MakeHandle(&mTextList[i - 1]->GetUiRect()) : engine::Handle<engine::UiRect>();
        resetPos = true;
    }
}

// Appends msg to the last chunk or starts another one. canNewText permits a new chunk once the
// last is full; newLine puts a break before the text when it continues a chunk that already has
// some.
void TextScroller::AddText(std::string msg, bool newLine, bool canNewText, bool needClear) {
    // The scroll view's listeners (at the cap the view moves to its bottom) may close the
    // window holding this scroller: it then appends nothing more.
    engine::World::KeepAliveScope keep(GetWorld());
    if (needClear) Clear();
    // Runs before the list is read, so that the choice of target and the count against MaxItemNum
    // see only live chunks.
    DropDeadChunks();

    engine::TextLabel* target = nullptr;
    bool isNew = false;
    if (mTextList.empty()) {
        // Needs no PlaceBelow: Clear left cached chunks at the top, and a new one starts at local
        // position zero.
        target = NewTextItem();
        mTextList.emplace_back(target);
        isNew = true;
    } else {
        engine::TextLabel* last = mTextList.back().Get();
        // ItemHeight is a threshold, not a limit. At 1000, a chunk of height 990 still takes a
        // whole message and may grow past 1000; a later message then opens the next chunk.
        const bool full = last && Height(last->GetUiRect()) >= static_cast<float>(ItemHeight);
        if (last && (!full || !canNewText)) {
            target = last;
        } else {
            if (static_cast<int>(mTextList.size()) < MaxItemNum) {
                target = NewTextItem();
                mTextList.emplace_back(target);
            } else {
                // The oldest chunk goes to the bottom; the rest move up.
                engine::Handle<engine::TextLabel> oldest = mTextList.front();
                mTextList.erase(mTextList.begin());
                mTextList.push_back(oldest);
                MyScrollView->SetNormalizedPosition({0, 0});
                if (!IsAlive()) return;
                const engine::UiRect* previous = nullptr;
                // Stops before the last entry, the recycled chunk, which is placed below once the
                // others have their new positions.
                for (std::size_t i = 0; i + 1 < mTextList.size(); ++i) {
                    engine::TextLabel* chunk = mTextList[i].Get();
                    if (!chunk) continue;
                    PlaceBelow(chunk->GetUiRect(), previous);
                    previous = &chunk->GetUiRect();
                }
                target = &*oldest;
                target->SetText("");
                // Keeps the sibling order in step with the list order.
                target->Transform().SetAsLastSibling();
            }
            isNew = true;
            engine::TextLabel* above =
                mTextList.size() >= 2 ? mTextList[mTextList.size() - 2].Get() : nullptr;
            engine::UiRect* aboveRect = above ? &above->GetUiRect() : nullptr;
            PlaceBelow(target->GetUiRect(), aboveRect);
            // Remembered so that the next update can repeat this placement.
            lastTextTrans = engine::Handle<engine::UiRect>(aboveRect);
            curTextTrans = engine::Handle<engine::UiRect>(&target->GetUiRect());
            resetPos = true;
        }
    }

    if (newLine && !isNew && !target->GetText().empty()) msg = "\r\n" + msg;
    // A new chunk already begins on its own line, so one leading break is dropped: "\r\nabc"
    // becomes "abc", while "\n\nabc" keeps its second break.
    if (isNew) {
        if (msg.starts_with("\r\n"))
            msg.erase(0, 2);
        else if (msg.starts_with('\n'))
            msg.erase(0, 1);
    }
    target->SetText(target->GetText() + msg);
    target->Owner().SetActive(true);
    engine::UiRect& rect = target->GetUiRect();
    rect.SetSizeWithCurrentAnchors(engine::UiRect::Axis::Horizontal, static_cast<float>(ItemWidth));
    // Measured after the text is set, since the preferred height depends on it; an empty chunk
    // gets height 1.
    rect.SetSizeWithCurrentAnchors(engine::UiRect::Axis::Vertical,
                                   target->GetText().empty() ? 1.0f : target->PreferredHeight());
}

void TextScroller::OnUpdate() {
    // Places the newest chunk once more, using the height the chunk above has by now. If that one
    // is gone, the chunk goes to the top.
    if (resetPos) {
        resetPos = false;
        if (engine::UiRect* current = curTextTrans.Get()) PlaceBelow(*current, lastTextTrans.Get());
    }
    // Comes before the scroll step, whose speed depends on the content height.
    UpdateContentSize();
    // A drag clears only mCanMoveBottom, so an animation under way is paused and goes on after
    // StartScroll.
    if (mStartMoveBottom && mCanMoveBottom &&
        text_scroll::StepToBottom(*MyScrollView, MoveBottomSpd, mCurBottomPos, mCurUseFrame))
        mStartMoveBottom = false;
}

void TextScroller::UpdateContentSize() {
    // Summed in 64 bits: two chunks of height 2,000,000,000 would already overflow an int.
    std::int64_t total = 0;
    for (const auto& handle : mTextList)
        if (const engine::TextLabel* chunk = handle.Get())
            total += engine::SaturatingCast<int>(Height(chunk->GetUiRect()));
    size = engine::SaturatingCast<int>(static_cast<double>(total));
    RootTextItem->SetSizeWithCurrentAnchors(engine::UiRect::Axis::Vertical, static_cast<float>(size));
}

void TextScroller::DirectMove() {
    // Text added since the last update is not in the content size yet, and the bottom position
    // depends on that size.
    UpdateContentSize();
    MyScrollView->SetNormalizedPosition({0, 0});
}

// With dragStopScroll false, both drag handlers return at once and neither action is run by a
// drag.
void TextScroller::SetDragAction(std::function<void()> beginDragAction, std::function<void()> endDragAction,
                                 bool dragStopScroll, bool immeDiateStartScroll) {
    mBeginDragAction = std::move(beginDragAction);
    mEndDragAction = std::move(endDragAction);
    mDragStopScroll = dragStopScroll;
    mImmeDiateStartScroll = immeDiateStartScroll;
}

void TextScroller::MoveBottom() {
    mCurUseFrame = 0;
    mStartMoveBottom = true;
}

void TextScroller::DirectToBottom(bool delay) {
    (void)delay;
    // Otherwise the next updates would go on with the animation after the jump.
    mStartMoveBottom = false;
    DirectMove();
}

void TextScroller::DirectToTop() {
    mStartMoveBottom = false;
    UpdateContentSize();
    engine::UiRect& root = *RootTextItem;
    // Moves the content itself and keeps its x, so a horizontal offset survives.
    root.SetAnchoredPosition({root.AnchoredPosition().x, 0});
}

void TextScroller::StartScroll() {
    engine::World::KeepAliveScope keep(GetWorld());
    mCanMoveBottom = true;
    // A copy: the action may replace or clear itself (SetDragAction) while it runs.
    if (const std::function<void()> endDrag = mEndDragAction) endDrag();
}

void TextScroller::OnBeginDrag(engine::PointerEvent& event) {
    (void)event;
    if (!mDragStopScroll) return;
    engine::World::KeepAliveScope keep(GetWorld());
    mCanMoveBottom = false;
    if (const std::function<void()> beginDrag = mBeginDragAction) {
        beginDrag();
        if (!IsAlive()) return;  // the action closed the window holding this scroller
    }
    // A resume still waiting from an earlier drag would otherwise restart the scroll in the middle
    // of this one.
    CancelCall(kStartScroll);
}

void TextScroller::OnEndDrag(engine::PointerEvent& event) {
    (void)event;
    if (!mDragStopScroll) return;
    const engine::ScrollPane* view = MyScrollView.Get();
    const engine::Scrollbar* vertical = view ? view->VerticalScrollbar() : nullptr;
    const engine::Scrollbar* horizontal = view ? view->HorizontalScrollbar() : nullptr;
    // A bar value of 0.005 resumes at once, 0.5 after kResumeDelay. Without a view or bars only
    // the flag can skip the wait.
    if (mImmeDiateStartScroll || (vertical && vertical->Value() < 0.01f) ||
        (horizontal && horizontal->Value() < 0.01f)) {
        StartScroll();
        return;
    }
    CallLater(kStartScroll, kResumeDelay);
}
