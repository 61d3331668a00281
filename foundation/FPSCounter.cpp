#include "foundation/FPSCounter.h"

#include <algorithm>

#include "foundation/StringFormat.h"
#include "platform/core/Time.h"
#include "platform/io/AppFacts.h"
#include "platform/ui/Gui.h"

std::string FPSCounter::append;

std::string FPSCounter::FpsText(float smoothDeltaTime) {
    // 1 / 0 is +infinity, clamped to the maximum; negative and NaN times give 0 (std::clamp
    // would pass NaN through).
    float fps = 0;
    if (smoothDeltaTime == 0)
        fps = MaximumFps;
    else if (smoothDeltaTime > 0)
        fps = std::min(1.0f / smoothDeltaTime, MaximumFps);
    return FormatText("{0:#,##0.0} fps", fps);
}

void FPSCounter::OnCreate() {
    style.fontSize = m_FontSize;
    style.textColor = engine::Color::White();
    engine::AppFacts::SetTargetFrameRate(TargetFrameRate);
}

void FPSCounter::OnUpdate() {
    ++mAmountFps;
    mCurTime += engine::Time::DeltaTime();
    if (mCurTime >= 1) {
        mSecondFps = mAmountFps;
        mAmountFps = 0;
        mCurTime = 0;
    }
}

void FPSCounter::OnImmediateGui() {
    engine::GuiLayout::Label(FpsText(engine::Time::SmoothDeltaTime()) + append, style);
}
