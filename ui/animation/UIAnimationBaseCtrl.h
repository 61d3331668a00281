#pragma once
// UI tween controller: plays a list of tween entries side by side on one target object
// (transform, UI rectangle, graphic colour or alpha, canvas-group alpha, a material float),
// then runs its end actions (hide, destroy) and a one-shot callback. Before an entry first
// touches a property its value is captured once, so the target can be put back to the
// entries' start values or to the values from before the first play.
//
// Timing: an entry waits its delay once per play (skipped when 0.0001 s or less), then runs
// passes of m_Duration (0.01 s when 0 or less), one step per frame, and the final value in
// the first frame whose pass time reaches the length; looping passes follow at once.
// With m_IgnoreTimeScale, delays and steps use unscaled time.
//
// A play ends once: PlayEnd runs at most once per play, whichever of the last entry and the
// list check sees the count reach zero first. Starting a play or stopping abandons the
// running play without end actions.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "ui/animation/AnimationData.h"
#include "ui/animation/AnimationSaveData.h"

class UIAnimationBaseCtrl : public engine::Cloneable<UIAnimationBaseCtrl> {
  public:
    using PlayOverCallBack = std::function<void()>;

    UIAnimationBaseCtrl() = default;
    // Copies the settings and deep-copies the entries; not the callback, the save record or
    // a running play.
    UIAnimationBaseCtrl(const UIAnimationBaseCtrl& other);

    // The target; must be set (an unset or destroyed target is logged and a play on it ends
    // at once, with its callback).
    engine::Handle<engine::SceneObject> m_AnimationObj;
    bool m_PlayOnEnable = false;
    bool m_PlayEndInactive = false;
    // At the end of a play, destroy the target if it is then inactive by its own flag.
    bool m_InactiveDestory = false;
    bool m_IgnoreTimeScale = false;
    bool m_ResetStartWhenPlay = false;
    bool m_ResetStartWhenDisable = false;
    // The entries in template order. Entries are shared with the routines playing them: an
    // alpha entry on a graphic writes the graphic's red, green and blue into its colours.
    // A null entry counts as finished at once.
    std::vector<std::shared_ptr<AnimationData>> m_AnimationData;
    // Called at the end of the next play, then cleared (a callback set during the call is
    // cleared too).
    PlayOverCallBack m_OverCallBack;
    // Absent until the first play, then kept for the component's life.
    std::optional<AnimationSaveData> m_SaveStartData;
    // While set, running passes stand still (delays still count down).
    bool IsPause = false;

    // Stops what runs, optionally resets to the start values, activates the target and
    // plays the whole list. An empty list ends (end actions and callback) inside this call.
    void DoSelfAnimation();
    // Stops what runs, activates the target and plays the one entry (it need not be in the
    // list); the end actions and callback follow its end.
    void DoAnimation(std::shared_ptr<AnimationData> data);
    // Stops every pass and the list; properties stay where they are, the callback stays set.
    void StopAnimation();
    void SetPause(bool isPause) { IsPause = isPause; }
    // Puts each entry's property to the entry's start value (absolute, offset entries too).
    void ResetByOriginData();
    // Puts each entry's property back to its captured value; fields never captured and
    // entries whose component is missing are left alone.
    void ResetBySaveData();

    // The routines that do the work, created without being started (start them with
    // StartRoutine). The list routine starts one entry routine per entry and ends the play
    // when all have finished; an entry routine counts itself finished at its end.
    engine::Routine DoAniListRoutine();
    engine::Routine DoAnimtionRoutine(std::shared_ptr<AnimationData> data);

  protected:
    void OnEnable() override;
    // Routines are not stopped by disabling a component alone; playing stops here.
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

  private:
    struct Pass;

    // Abandons the running play: its routines stop and a routine still on the stack can no
    // longer count down or end anything. Returns the new play's number.
    std::uint64_t BeginPlay();
    // Activates the target; false when that started another play (an enable handler that
    // plays), which then stands instead of the caller's.
    bool ActivateTarget(std::uint64_t play);
    void CountDown(std::uint64_t play);
    void PlayEnd(std::uint64_t play);
    // Finds what the entry needs, captures the save field, computes the pass's values and
    // applies the start; false when something it needs is missing.
    bool Prepare(AnimationData& data, Pass& pass);
    // Writes a value of the pass to the property; false when the target or its component
    // has gone meanwhile.
    bool Apply(const Pass& pass, engine::Vector3 value, engine::Color color);
    bool ApplyAt(const Pass& pass, float t);
    AnimationSaveData& SaveData();
    void LogUnsetTarget(const char* operation) const;

    int m_curLeaveAniCount = 0;
    std::uint64_t play_ = 0;  // number of the current play
    bool playEnded_ = false;  // PlayEnd ran for the current play
};
