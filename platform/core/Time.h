#pragma once
// Frame time of the current world (all zero when there is no world).

namespace engine {

class Time {
public:
    // Scaled seconds of the current frame (the fixed delta inside OnFixedStep).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // An average of the recent scaled deltas (see FrameTimeSmoother); 0 before the first frame.
    static float SmoothDeltaTime();
    static float TimeScale();
    // Negative or NaN scales are refused (std::invalid_argument); needs a world.
    static void SetTimeScale(float scale);
    // 1 in the first frame stepped; 0 before it.
    static long long FrameCount();
    // Scaled seconds since the world started, at the start of the current frame.
    static double TimeSinceStart();
    static double UnscaledTime();
    static float FixedDeltaTime();
};

}  // namespace engine
