#pragma once
// Timed pooled effect object: each time it is enabled it switches on its child objects, at
// once or after per-child delays, and DestoryTime seconds later hides or destroys its own
// object. Only the countdown of the latest enable acts; disabling cancels no countdown (one
// that runs out while the object is hidden still acts), destroying the object drops it.
// Destruction marks the effect over and runs the release callback given to Init.

#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "ui/effects/InstanceGCBase.h"

// One delayed child of DestroySelf.
struct ActiveItem {
    float m_Delay = 0;                          // seconds; 0 or less: at once
    engine::Handle<engine::Transform> m_Trans;  // whose object is switched on; may be empty
};

class DestroySelf : public InstanceGCBase {
  public:
    DestroySelf() = default;
    // Copies the settings, not the enable count or the running routine.
    DestroySelf(const DestroySelf& other);
    ENGINE_CLONEABLE(DestroySelf)

    // Process-wide flag offered to the gameplay module; nothing here reads it.
    static bool IsPause;

    // Objects switched on at every enable, in order.
    std::vector<engine::Handle<engine::Transform>> m_EnableList;
    // Objects switched on at enable or after their delay.
    std::vector<ActiveItem> m_ActiveList;
    // Seconds from enable to MyDestroy; 0 or less: never.
    float DestoryTime = 0;
    // Free description kept with the template; not read.
    std::string Describle;
    // MyDestroy destroys the object instead of hiding it.
    bool IsDestory = false;

    void Init(std::string myName, std::function<void()> releaseCallback) override;
    // Destroys its own object (IsDestory) or deactivates it.
    void MyDestroy();
    // Starts the countdown of the current enable: MyDestroy after DestoryTime x 1000
    // milliseconds (single precision, truncated, saturated) of scaled time, unless a later
    // enable came in between.
    void AsyncWaitDestory();
    // The delayed-activation routine, not started: it switches on each delayed entry in the
    // first frame whose check sees at least its delay in summed earlier frame times.
    engine::Routine DelayActive();

    // The countdown's milliseconds for a destroy time: trunc(seconds x 1000) in single
    // precision, saturated to the int range (NaN gives 0).
    static int DestroyMilliseconds(float seconds);

  protected:
    void OnEnable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

  private:
    int mCurEnableNum = 0;
    engine::RoutineHandle delayActiveCor;
};
