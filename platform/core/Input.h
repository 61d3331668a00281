#pragma once
// Input of the current world as components read it (see InputDevice for the axes and
// buttons). With no current world every axis is 0 and no button is held.

#include <string_view>

#include "platform/core/Math.h"

namespace engine {

class Input {
  public:
    static float GetAxis(std::string_view name);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
};

}  // namespace engine
