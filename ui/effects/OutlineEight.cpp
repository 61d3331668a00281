/*
 * Makes sure at creation that the inherited outline has a text graphic to work on.
 */
#include "ui/effects/OutlineEight.h"

#include "platform/ui/TextLabel.h"
#include "ui/effects/RequiredGraphic.h"

void OutlineEight::OnCreate() {
    effects_detail::RequireGraphic<engine::TextBase, engine::TextLabel>(*this, "OutlineEight",
                                                                        "a text label");
}
