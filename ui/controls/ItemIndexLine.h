#pragma once
// One entry of a UIScrollerLine: the data index it shows (-2 while parked), its view, and a
// one-shot callback run when it is next parked. Gameplay code may derive from it.

#include <functional>

#include "platform/core/Handle.h"
#include "ui/controls/UIViewBase.h"

class UIScrollerLine;

class ItemIndexLine {
  public:
    virtual ~ItemIndexLine() = default;

    int Index() const { return _index; }
    // Stores the index and moves the view to the grid's cell of it (no move without a live
    // grid and view).
    void SetIndex(int value);
    void SetScroller(UIScrollerLine* scroller) { _scroller = engine::Handle<UIScrollerLine>(scroller); }
    // Parks the entry: runs and clears OnSetFalseDel, then index -2 and the view at local
    // (-4000, 0, 0), still active under its parent.
    void SetFalse();
    // Stores the view.
    virtual void Init(UIViewBase* view) { View = engine::Handle<UIViewBase>(view); }

    engine::Handle<UIViewBase> View;
    // Called once when the entry is next parked, then cleared.
    std::function<void()> OnSetFalseDel;

  private:
    engine::Handle<UIScrollerLine> _scroller;
    int _index = 0;
};
