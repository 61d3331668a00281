/*
 * Extends the base class's remapping of bindings to both tween lists.
 */
#include "ui/controls/WindowView.h"

void WindowView::OnCloned(const engine::CloneMap& map) {
    UIViewBase::OnCloned(map);
    for (auto& ctrl : OpenAniList) ctrl = map.Remap(ctrl);
    for (auto& ctrl : CloseAniList) ctrl = map.Remap(ctrl);
}
