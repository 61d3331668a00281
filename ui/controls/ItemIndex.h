#pragma once
// One entry of a UIScroller: the data index it shows (-2 while parked) and its view, whose
// transform the list view moves to the index's cell.

#include "platform/core/Handle.h"
#include "ui/controls/UIViewBase.h"

class UIScroller;

class ItemIndex {
  public:
    int Index() const { return _index; }
    // Stores the index and moves the view to the owner's cell of it (no move without a
    // live owner and view).
    void SetIndex(int value);
    void SetScroller(UIScroller* scroller) { _scroller = engine::Handle<UIScroller>(scroller); }
    // Parks the entry: index -2, view at local (-4000, 0, 0), still active under its parent.
    void SetFalse();

    engine::Handle<UIViewBase> View;

  private:
    engine::Handle<UIScroller> _scroller;
    int _index = 0;
};
