/*
 * Runs the life of a timed effect. Each enable raises a counter, starts a countdown tagged with
 * it, switches on the immediate children and starts one routine for the delayed ones. When the
 * countdown ends, the object is hidden or destroyed; destruction ends in OnDestroy, which reports
 * to the pool.
 */
#include "ui/effects/DestroySelf.h"

#include <utility>

#include "platform/core/Checked.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

bool DestroySelf::IsPause = false;

namespace {

void Activate(const engine::Handle<engine::Transform>& trans) {
    if (engine::Transform* t = trans.Get()) t->Owner().SetActive(true);
}

}  // namespace

DestroySelf::DestroySelf(const DestroySelf& other)
    : InstanceGCBase(other),
      m_EnableList(other.m_EnableList),
      m_ActiveList(other.m_ActiveList),
      DestoryTime(other.DestoryTime),
      Describle(other.Describle),
      IsDestory(other.IsDestory) {}

void DestroySelf::OnCloned(const engine::CloneMap& map) {
    InstanceGCBase::OnCloned(map);
    // A clone switches on its own children, not the template's.
    for (auto& trans : m_EnableList) trans = map.Remap(trans);
    for (ActiveItem& item : m_ActiveList) item.m_Trans = map.Remap(item.m_Trans);
}

void DestroySelf::Init(std::string myName, std::function<void()> releaseCallback) {
    mIsEnd = false;
    InstanceGCBase::Init(std::move(myName), std::move(releaseCallback));
}

void DestroySelf::OnEnable() {
    // Must rise before AsyncWaitDestory captures it, so countdowns of earlier enables no longer
    // match.
    ++mCurEnableNum;
    if (DestoryTime > 0) AsyncWaitDestory();
    // Switching a child on runs its enable handlers, which may destroy this effect.
    for (const auto& trans : m_EnableList) {
        Activate(trans);
        if (!IsAlive()) return;
    }
    bool hasDelayed = false;
    for (const ActiveItem& item : m_ActiveList) {
        if (item.m_Delay > 0) {
            hasDelayed = true;
        } else {
            Activate(item.m_Trans);
            if (!IsAlive()) return;
        }
    }
    if (hasDelayed) {
        // A routine left from an earlier enable is stopped so that two never run side by side.
        if (delayActiveCor) StopRoutine(delayActiveCor);
        delayActiveCor = StartRoutine(DelayActive());
    }
}

int DestroySelf::DestroyMilliseconds(float seconds) {
    const float milliseconds = seconds * 1000.0f;  // single precision, as the templates' times are
    return engine::SaturatingCast<int>(milliseconds);
}

void DestroySelf::AsyncWaitDestory() {
    const int enableNum = mCurEnableNum;
    DelayMs(DestroyMilliseconds(DestoryTime), [this, enableNum] {
        // With a 2 second time and enables at 0 s and 1 s, the countdown ending at 2 s holds 1
        // against a count of 2 and does nothing; the one ending at 3 s acts.
        if (mCurEnableNum == enableNum) MyDestroy();
    });
}

void DestroySelf::MyDestroy() {
    // Hiding neither sets mIsEnd nor runs the release callback.
    if (IsDestory)
        engine::Destroy(&Owner());
    else
        Owner().SetActive(false);
}

engine::Routine DestroySelf::DelayActive() {
    // Works on a copy, so changes to m_ActiveList during the waits do not affect this run.
    std::vector<ActiveItem> pending;
    for (const ActiveItem& item : m_ActiveList)
        if (item.m_Delay > 0) pending.push_back(item);
    float elapsed = 0;
    while (!pending.empty()) {
        std::erase_if(pending, [&](const ActiveItem& item) {
            // Once an activation has destroyed the effect, the remaining entries are left alone
            // and the check after the pass ends the routine.
            if (item.m_Delay > elapsed || !IsAlive()) return false;
            Activate(item.m_Trans);
            return true;
        });
        if (!IsAlive()) co_return;
        if (pending.empty()) break;
        // Added after the check: with 0.02 s frames, a 0.05 s delay sees 0, 0.02, 0.04, then 0.06
        // and fires on the fourth check.
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
}

void DestroySelf::OnDestroy() {
    // Set first, so the callback already sees IsOver as true.
    mIsEnd = true;
    RunReleaseCallback();
}
