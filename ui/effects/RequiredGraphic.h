#pragma once
// The graphic a mesh effect works on, added with the effect when its object has none. An
// object draws one graphic, so one that already carries another keeps it: the mismatch
// is logged and the effect then finds nothing of its kind to work on.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/io/EngineLog.h"
#include "platform/ui/Graphic.h"

namespace effects_detail {

// Call from the effect's OnCreate. Required is the kind the effect needs (a base class
// may do), Added the type made when the object has no graphic at all.
template <class Required, class Added = Required>
void RequireGraphic(engine::Component& effect, std::string_view effectName, std::string_view requiredName) {
    engine::SceneObject& owner = effect.Owner();
    if (owner.GetComponent<Required>()) return;
    if (!owner.GetComponent<engine::Graphic>()) {
        owner.AddComponent<Added>();
        return;
    }
    engine::EngineLog::Error(std::string(effectName) + " on \"" + owner.Name() + "\" needs " +
                             std::string(requiredName) + ", but the object draws another graphic");
}

}  // namespace effects_detail
