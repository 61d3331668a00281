/*
 * Ties an entry's index to the place of its view.
 */
#include "ui/controls/ItemIndex.h"

#include "ui/controls/RecyclingSteps.h"
#include "ui/controls/UIScroller.h"

void ItemIndex::SetIndex(int value) {
    _index = value;
    if (const UIScroller* scroller = _scroller.Get()) recycling::MoveView(View, scroller->GetPosition(value));
}

void ItemIndex::SetFalse() {
    SetIndex(recycling::kParkedIndex);
    // Must follow SetIndex, which has just moved the view to the cell computed for index -2.
    recycling::MoveView(View, recycling::kParkedPosition);
}
