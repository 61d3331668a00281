#pragma once
// A growing text shown in a scroll view, spread over at most MaxItemNum text labels
// (chunks) stacked from the top of RootTextItem: text goes into the last chunk until it is
// ItemHeight high, then a new chunk starts; at the cap the oldest chunk is emptied and
// reused at the bottom. MoveBottom scrolls down to the newest text with an animation that
// a drag can pause (see SetDragAction). Sits on the scroll view's object, which receives
// the drags. Line break: "\r\n".

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/EventReceivers.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

class TextScroller : public engine::Cloneable<TextScroller>,
                     public engine::BeginDragReceiver,
                     public engine::EndDragReceiver {
  public:
    TextScroller() = default;
    // Copies the template's settings (the first eight fields); the chunks and the
    // animation state belong to the original.
    TextScroller(const TextScroller& other);

    // ---- Set on the template
    int MaxItemNum = 6;
    int ItemHeight = 540;
    int ItemWidth = 924;
    // Hit-test flag of each newly cloned chunk.
    bool TextRayCast = true;
    // The label cloned for a new chunk.
    engine::Handle<engine::TextLabel> TextTemplate;
    engine::Handle<engine::ScrollPane> MyScrollView;
    // Per second, the normalized position falls by this over the content height (500..10000).
    float MoveBottomSpd = 3000;
    // Parent of the chunks; its height follows their total.
    engine::Handle<engine::UiRect> RootTextItem;

    // ---- Appending
    // On a new line; a new chunk may start.
    void AddNewTextLine(const std::string& msg, bool needClear = false) {
        AddText(msg, true, true, needClear);
    }
    // Without a line break; a new chunk may start.
    void AddText(const std::string& msg, bool needClear) { AddText(msg, false, true, needClear); }
    // Without a line break; a new chunk may start only when msg holds a line break.
    void AddTextCheckCanNewText(const std::string& msg, bool needClear);
    // The core append.
    void AddText(std::string msg, bool newLine, bool canNewText, bool needClear = false);
    // Empties every chunk (they wait in the cache for reuse).
    void ClearMsg() { Clear(); }

    // ---- Scrolling
    // Drags pause the animation while dragStopScroll; when a drag ends it resumes at once
    // (immeDiateStartScroll, or a scroll bar below 0.01) or 0.7 s later. Without this call
    // drags never pause it.
    void SetDragAction(std::function<void()> beginDragAction, std::function<void()> endDragAction,
                       bool dragStopScroll = true, bool immeDiateStartScroll = true);
    // Starts the animated scroll to the bottom.
    void MoveBottom();
    // Stops the animation and jumps to the bottom (`delay` is not read).
    void DirectToBottom(bool delay = true);
    // Stops the animation and puts the content at its top.
    void DirectToTop();
    // The delayed resume after a drag (called by name, "StartScroll").
    void StartScroll();

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

    // ---- State, read by the gameplay module and tests
    const std::vector<engine::Handle<engine::TextLabel>>& TextList() const { return mTextList; }
    const std::vector<engine::Handle<engine::TextLabel>>& TextCached() const { return mTextCached; }
    bool IsMovingBottom() const { return mStartMoveBottom; }
    bool CanMoveBottom() const { return mCanMoveBottom; }
    float CurBottomPos() const { return mCurBottomPos; }
    int CurUseFrame() const { return mCurUseFrame; }
    // Total chunk height in whole pixels, as of the last frame or jump.
    int ContentSize() const { return size; }

  protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

  private:
    void Clear();
    // Drops the chunks destroyed from outside (also those whose destroy is pending).
    void DropDeadChunks();
    engine::TextLabel* NewTextItem();
    void UpdateContentSize();
    void DirectMove();
    // Places chunk directly below above (at the top when there is none).
    static void PlaceBelow(engine::UiRect& chunk, const engine::UiRect* above);

    std::vector<engine::Handle<engine::TextLabel>> mTextList;
    std::vector<engine::Handle<engine::TextLabel>> mTextCached;
    bool mStartMoveBottom = false;
    float mCurBottomPos = 0;
    int mCurUseFrame = 0;
    bool mCanMoveBottom = true;
    bool mImmeDiateStartScroll = true;
    bool mDragStopScroll = false;
    std::function<void()> mBeginDragAction;
    std::function<void()> mEndDragAction;
    int size = 0;
    bool resetPos = false;
    engine::Handle<engine::UiRect> lastTextTrans;
    engine::Handle<engine::UiRect> curTextTrans;
};
