#pragma once
// One frame of the animated scroll to the bottom that the text scrollers share.

#include "platform/ui/ScrollPane.h"

namespace text_scroll {

// The vertical normalized position falls by speed / (content height) per second of frame
// time. Records the position and the frame count; true once the bottom is reached, which
// takes at least two frames. A position that is not finite (a content of no height) jumps
// to the bottom instead of being written.
bool StepToBottom(engine::ScrollPane& view, float speed, float& curBottomPos, int& curUseFrame);

}  // namespace text_scroll
