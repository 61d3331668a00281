/*
 * Compares colours channel by channel and overwrites the caller's field only on a difference.
 */
#include "ui/layout/SetPropertyUtilityExt.h"

bool SetPropertyUtilityExt::SetColor(engine::Color& currentValue, engine::Color newValue) {
    // No tolerance: red 0.5 against 0.501 already counts as a change.
    if (currentValue.r == newValue.r && currentValue.g == newValue.g && currentValue.b == newValue.b &&
        currentValue.a == newValue.a)
        return false;
    currentValue = newValue;
    return true;
}
