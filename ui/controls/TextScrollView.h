#pragma once
// A growing text in one label inside a scroll view, capped at MaxLineNum line breaks
// ("\r\n") by cutting lines from its head, with the animated scroll to the bottom of
// TextScroller.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/TextLabel.h"

class TextScrollView : public engine::Cloneable<TextScrollView> {
  public:
    TextScrollView() = default;
    // Copies the template's settings; an animation under way belongs to the original.
    TextScrollView(const TextScrollView& other)
        : Cloneable(other),
          MyScrollView(other.MyScrollView),
          ContentText(other.ContentText),
          Scrollbar(other.Scrollbar),
          MoveBottomSpd(other.MoveBottomSpd),
          MaxLineNum(other.MaxLineNum),
          OnlyChangeShowScroll(other.OnlyChangeShowScroll) {}

    engine::Handle<engine::ScrollPane> MyScrollView;
    // The one label that holds all text.
    engine::Handle<engine::TextLabel> ContentText;
    // Stored with the template; nothing here uses it.
    engine::Handle<engine::Scrollbar> Scrollbar;
    float MoveBottomSpd = 3000;
    int MaxLineNum = 60;
    // Stored with the template; nothing here uses it.
    bool OnlyChangeShowScroll = false;

    void AppendText(const std::string& str, bool needClear = false);
    // On a new line (no break before the first text).
    void AppendTextNewLine(std::string str);
    void MoveBottom();

    // The text from just before its removeLineNum-th "\r\n" (searching from index 1, so a
    // break at the very start is not counted) on: the separator stays at the start of the
    // result. Unchanged when it holds fewer breaks, or removeLineNum is 0 or less.
    static std::string RemoveHeadLine(const std::string& str, int removeLineNum);

    bool IsMovingBottom() const { return mStartMoveBottom; }
    float CurBottomPos() const { return mCurBottomPos; }
    int CurUseFrame() const { return mCurUseFrame; }

  protected:
    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

  private:
    void SetText(std::string str);

    bool mStartMoveBottom = false;
    float mCurBottomPos = 0;
    int mCurUseFrame = 0;
};
