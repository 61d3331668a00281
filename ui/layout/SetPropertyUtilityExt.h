#pragma once
// Assign-if-changed helpers for property setters: each assigns only when the new value
// differs and reports whether it did, so a setter marks its owner dirty only on a change.

#include <memory>
#include <type_traits>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class SetPropertyUtilityExt {
  public:
    SetPropertyUtilityExt() = delete;

    // False when all four channels are exactly equal (so a NaN channel always counts as a
    // change); else assigns and returns true.
    static bool SetColor(engine::Color& currentValue, engine::Color newValue);

    // Reference values (assets by shared pointer): false when both are empty, or when the
    // current one is present and is the same object as the new one; else assigns and returns
    // true. An engine object whose life ended counts as empty, as it does everywhere.
    template <class T>
    static bool SetClass(std::shared_ptr<T>& currentValue, std::shared_ptr<T> newValue) {
        const bool currentPresent = IsPresent(currentValue);
        if (!currentPresent && !IsPresent(newValue)) return false;
        if (currentPresent && currentValue == newValue) return false;
        currentValue = std::move(newValue);
        return true;
    }
    // Scene objects and components by weak handle, with the same rule.
    template <class T>
    static bool SetClass(engine::Handle<T>& currentValue, engine::Handle<T> newValue) {
        if (!currentValue && !newValue) return false;
        if (currentValue && currentValue == newValue) return false;
        currentValue = std::move(newValue);
        return true;
    }

    // Value types: false when equal by value; else assigns and returns true.
    template <class T>
    requires std::equality_comparable<T>
    static bool SetStruct(T& currentValue, T newValue) {
        if (currentValue == newValue) return false;
        currentValue = std::move(newValue);
        return true;
    }

  private:
    template <class T>
    static bool IsPresent(const std::shared_ptr<T>& value) {
        if constexpr (std::is_base_of_v<engine::Object, T>)
            return value && value->IsAlive();
        else
            return value != nullptr;
    }
};
