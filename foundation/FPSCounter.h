#pragma once
// Frame-rate label for developers: asks the host for 60 frames per second, counts the
// frames of every second of frame time, and shows the smoothed frame rate (as
// "#,##0.0 fps", followed by `append`) as a layout label in the GUI pass. Nothing in the
// shell creates it.

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/ImmediateGui.h"

class FPSCounter : public engine::Cloneable<FPSCounter> {
  public:
    // Appended to every counter's label. Class-level, main thread only.
    static std::string append;

    int m_FontSize = 40;
    engine::GuiStyle style;
    int mAmountFps = 0;  // frames counted in the running second
    int mSecondFps = 0;  // frames of the last whole second
    float mCurTime = 0;  // frame time accumulated in the running second

    static constexpr int TargetFrameRate = 60;
    static constexpr float MaximumFps = 500;

    // The label's number part for a smoothed frame time: 1 / seconds, clamped to 0..500
    // (a frame time of 0 shows the maximum; a negative or NaN one shows 0.0).
    static std::string FpsText(float smoothDeltaTime);

  protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnImmediateGui() override;
};
