#pragma once
// The input devices of one world (keyboard axes, a three-button mouse with a wheel), fed by
// a source (tests, the host) and latched once per frame, so that every component sees the
// same input for the whole frame. Main thread only.
//
// Axes by name: "Horizontal" and "Vertical" hold the value last set (-1..1); "Mouse X" and
// "Mouse Y" are the pointer's movement in pixels during the frame (x to the right, y up);
// "Mouse ScrollWheel" is the wheel's movement in notches during the frame (positive away
// from the user, "up"). Buttons: 0 left, 1 right, 2 middle. An unknown axis name or
// button number is a programmer mistake: std::invalid_argument.

#include <array>
#include <string_view>

#include "platform/core/Math.h"

namespace engine {

class World;

class InputDevice {
  public:
    static constexpr int ButtonCount = 3;

    explicit InputDevice(World& world);
    // The devices of a world, made on first use and freed with it.
    static InputDevice& Of(World& world);

    // ---- The source. What it sets is seen from the next frame on (the next World::Step).
    // Only the held axes ("Horizontal", "Vertical"); the value is clamped to -1..1, NaN is 0.
    void SetAxis(std::string_view name, float value);
    void SetMouseButton(int button, bool down);
    // Screen pixels, origin bottom-left. The movement adds to the frame's mouse axes.
    void MoveMouseTo(Vector2 screen);
    void MoveMouseBy(Vector2 delta);
    void ScrollWheel(float notches);

    // ---- What the current frame sees.
    float Axis(std::string_view name) const;
    // Held during this frame.
    bool MouseButton(int button) const;
    // Went down / came up since the previous frame (both for a click between two frames).
    bool MouseButtonDown(int button) const;
    bool MouseButtonUp(int button) const;
    Vector2 MousePosition() const { return frame_.position; }
    // Called at the start of every frame (the world's pre-update phase): latches the source.
    void Step();

  private:
    struct Frame {
        float horizontal = 0;
        float vertical = 0;
        Vector2 position{};
        Vector2 movement{};
        float wheel = 0;
        std::array<bool, ButtonCount> held{};
        std::array<bool, ButtonCount> down{};
        std::array<bool, ButtonCount> up{};
    };

    // The source's state since the last latch.
    Frame pending_;
    Frame frame_;
};

}  // namespace engine
