#include "ui/controls/ItemIndexLine.h"

#include <utility>

#include "ui/controls/RecyclingSteps.h"
#include "ui/controls/UIScrollerLine.h"

void ItemIndexLine::SetIndex(int value) {
    _index = value;
    if (const UIScrollerLine* scroller = _scroller.Get())
        recycling::MoveView(View, scroller->GetPosition(value));
}

void ItemIndexLine::SetFalse() {
    // Cleared before the call, so a callback that sets a new one keeps it for the next park.
    if (OnSetFalseDel) std::exchange(OnSetFalseDel, nullptr)();
    SetIndex(recycling::kParkedIndex);
    recycling::MoveView(View, recycling::kParkedPosition);
}
