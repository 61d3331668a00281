/*
 * Moves a scroll pane one frame's step towards normalized position 0 and reports arrival; the
 * caller keeps the frame count between calls.
 */
#include "ui/controls/ScrollToBottom.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/UiRect.h"

namespace text_scroll {

bool StepToBottom(engine::ScrollPane& view, float speed, float& curBottomPos, int& curUseFrame) {
    float p = view.VerticalNormalizedPosition();
    curBottomPos = p;
    curUseFrame += 1;
    if (p > 0) {
        const engine::UiRect* content = view.content.Get();
        const float height = content ? content->GetRect().height : 0.0f;
        p = p - speed / height * engine::Time::DeltaTime();
        // A content height of 0 makes the quotient infinite or NaN, which is turned into a jump to
        // the bottom.
        if (!std::isfinite(p)) p = 0;
        curBottomPos = p;
    }
    // Arrival needs a second counted call, even if the pane already starts at 0.
    if (p <= 0 && curUseFrame >= 2) {
        view.SetNormalizedPosition({0, 0});
        curUseFrame = 0;
        return true;
    }
    view.SetNormalizedPosition({0, p});
    return false;
}

}  // namespace text_scroll
