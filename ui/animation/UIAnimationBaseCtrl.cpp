/*
 * Runs tween entries as coroutines that write to one target object and then ends the play. A play
 * opens in BeginPlay, activates the target and starts one routine per entry; an entry routine
 * calls Prepare at the start of a pass, ApplyAt on its frames, Apply for the last value and
 * CountDown when it finishes. The play number play_ ties these together: routines keep the number
 * they began with, and a mismatch means that their play was abandoned. The resets bypass the
 * passes and write straight from the entries or from the captured record.
 */
#include "ui/animation/UIAnimationBaseCtrl.h"

#include <string>
#include <utility>

#include "foundation/TDebug.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Material.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "ui/animation/ClassBaseUtils.h"

// The values of one pass of an entry, fixed at its preparation.
struct UIAnimationBaseCtrl::Pass {
    // Kind and values are copies, so editing the entry's type, start or end during a pass takes
    // effect at its next Prepare. The curve, the loop flag and m_IsEndSetToStart are read from the
    // entry while it runs.
    AnimationType kind = AnimationType::LocalPosition;
    bool onGroup = false;  // Alpha on a canvas group (the object has no graphic)
    std::string param;     // ShaderAniParam
    engine::Vector3 start;
    engine::Vector3 end;
    engine::Color startColor;
    engine::Color endColor;
};

namespace {

constexpr float kDelayThreshold = 0.0001f;
// Keeps the pass length above zero. A looping entry of length 0 would skip the frame loop and
// repeat without ever yielding, and time / length would have no meaning.
constexpr float kShortestPass = 0.01f;

// A pass carries two-component values in a Vector3: z is filled with 0 on the way in and dropped
// on the way out.
engine::Vector3 XY(engine::Vector2 v) { return {v.x, v.y, 0}; }
engine::Vector2 XY(engine::Vector3 v) { return {v.x, v.y}; }

// The graphic's red, green and blue with the colour's own alpha.
engine::Color TakeRgb(engine::Color color, const engine::Graphic& graphic) {
    // With a graphic of (0.2, 0.4, 0.6, 1) and an entry colour of (1, 1, 1, 0) the result is (0.2,
    // 0.4, 0.6, 0).
    const engine::Color g = graphic.GetColor();
    return {g.r, g.g, g.b, color.a};
}

}  // namespace

UIAnimationBaseCtrl::UIAnimationBaseCtrl(const UIAnimationBaseCtrl& other)
    : Cloneable(other),
      m_AnimationObj(other.m_AnimationObj),
      m_PlayOnEnable(other.m_PlayOnEnable),
      m_PlayEndInactive(other.m_PlayEndInactive),
      m_InactiveDestory(other.m_InactiveDestory),
      m_IgnoreTimeScale(other.m_IgnoreTimeScale),
      m_ResetStartWhenPlay(other.m_ResetStartWhenPlay),
      m_ResetStartWhenDisable(other.m_ResetStartWhenDisable),
      IsPause(other.IsPause) {
    // Entries are duplicated because Prepare and ResetByOriginData write into them; shared ones
    // would carry one controller's hue into its copy. A null entry stays null, which keeps the
    // list's length and order.
    m_AnimationData.reserve(other.m_AnimationData.size());
    for (const auto& entry : other.m_AnimationData)
        m_AnimationData.push_back(entry ? std::make_shared<AnimationData>(*entry) : nullptr);
}

void UIAnimationBaseCtrl::OnCloned(const engine::CloneMap& map) {
    // Until this runs, the copy's handle still names the target of the controller it was copied
    // from.
    m_AnimationObj = map.Remap(m_AnimationObj);
}

// ---- Lifecycle

void UIAnimationBaseCtrl::OnEnable() {
    if (m_PlayOnEnable) DoSelfAnimation();
}

void UIAnimationBaseCtrl::OnDisable() {
    // Stopping comes before the reset, so that no running pass writes a tweened value over the
    // start values afterwards.
    BeginPlay();
    // A target already gone (destroyed first, or the world being torn down) has nothing to reset.
    if (m_ResetStartWhenDisable && m_AnimationObj) ResetByOriginData();
}

// ---- Playing

std::uint64_t UIAnimationBaseCtrl::BeginPlay() {
    // Stopping the routines is not enough by itself, because the caller may be running inside one
    // of them. If play 4 is on the stack and this returns 5, that routine's later CountDown(4) or
    // PlayEnd(4) does nothing.
    StopAllRoutines();
    playEnded_ = false;
    return ++play_;
}

bool UIAnimationBaseCtrl::ActivateTarget(std::uint64_t play) {
    engine::SceneObject* target = m_AnimationObj.Get();
    // A missing target does not cancel the play: the entries then count themselves down at once,
    // so the end callback still runs.
    if (!target) return true;
    target->SetActive(true);
    // The target's enable handlers may have destroyed this controller.
    return IsAlive() && play == play_;
}

void UIAnimationBaseCtrl::DoSelfAnimation() {
    // Activating the target, or an entry that ends at once, can destroy this controller while this
    // call is on the stack, and its state is still checked afterwards.
    engine::World::KeepAliveScope keep(GetWorld());
    const std::uint64_t play = BeginPlay();
    // The reset logs a missing target itself, so the two branches exclude each other and one call
    // logs it once. Resetting before the activation lets the target appear with its start values
    // already in place.
    if (!m_AnimationObj) {
        LogUnsetTarget("DoSelfAnimation");
    } else if (m_ResetStartWhenPlay) {
        ResetByOriginData();
    }
    // Going on after losing the play would start routines that read the newer play's number and
    // count against it.
    if (!ActivateTarget(play)) return;
    SaveData();
    StartRoutine(DoAniListRoutine());
}

// The single entry is moved into the routine, whose shared ownership keeps it alive while it
// plays. This path does not look at m_ResetStartWhenPlay.
void UIAnimationBaseCtrl::DoAnimation(std::shared_ptr<AnimationData> data) {
    engine::World::KeepAliveScope keep(GetWorld());
    const std::uint64_t play = BeginPlay();
    if (!m_AnimationObj) LogUnsetTarget("DoAnimation");
    if (!ActivateTarget(play)) return;
    SaveData();
    // Set before the start, because an entry that ends at once counts down inside StartRoutine: 1
    // becomes 0 and ends the play there.
    m_curLeaveAniCount = 1;
    StartRoutine(DoAnimtionRoutine(std::move(data)));
}

void UIAnimationBaseCtrl::StopAnimation() { BeginPlay(); }

engine::Routine UIAnimationBaseCtrl::DoAniListRoutine() {
    const std::uint64_t play = play_;
    // The entries of this play, even if the list changes while it runs.
    const std::vector<std::shared_ptr<AnimationData>> entries = m_AnimationData;
    // The full count stands before the first entry starts. With three entries of which the first
    // is null, it drops from 3 to 2; counting up entry by entry would reach 0 after the first and
    // end the play early.
    m_curLeaveAniCount = static_cast<int>(entries.size());
    for (const auto& entry : entries) {
        StartRoutine(DoAnimtionRoutine(entry));
        // An entry that ended at once may have ended the play, and its callback started or
        // stopped another: the rest of this list no longer belongs to a running play.
        if (play != play_) co_return;
    }
    // An empty list has no entry to count down, so this check is what ends its play. Otherwise the
    // last entry normally ends the play in CountDown, and the PlayEnd call made here finds it
    // already ended.
    while (play == play_) {
        if (m_curLeaveAniCount <= 0) {
            PlayEnd(play);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine UIAnimationBaseCtrl::DoAnimtionRoutine(std::shared_ptr<AnimationData> data) {
    const std::uint64_t play = play_;
    // Finishing here still counts down; leaving without it would keep the play from ever reaching
    // its end.
    if (!data || !m_AnimationObj) {
        CountDown(play);
        co_return;
    }
    // The time source is chosen when the wait begins, while the steps below choose it anew each
    // frame, so changing m_IgnoreTimeScale does not alter a wait in progress.
    if (data->m_Delay > kDelayThreshold) {
        if (m_IgnoreTimeScale)
            co_await engine::WaitSecondsRealtime{data->m_Delay};
        else
            co_await engine::WaitSeconds{data->m_Delay};
    }
    // Read once for all passes: a new m_Duration takes effect at the next play, even for a looping
    // entry.
    const float length = data->m_Duration > 0 ? data->m_Duration : kShortestPass;
    bool running = true;
    do {
        Pass pass;
        // Preparing again for each pass makes looping offsets add up. From x = 10 with offsets 0
        // to 5, the first pass runs 10 to 15 and the second 15 to 20; with m_IsEndSetToStart each
        // pass returns to 10 and repeats.
        if (!Prepare(*data, pass)) break;
        float time = 0;
        while (running && time < length) {
            co_await engine::NextFrame{};
            // The frame wait comes before this test, so a paused pass still yields every frame.
            // Its time does not grow, so it resumes where it stood without a jump.
            if (IsPause) continue;
            time += m_IgnoreTimeScale ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
            // The fraction may pass 1: with a length of 0.5 and frames of 0.2 the curve is read at
            // 0.4, 0.8 and 1.2. The value written after the loop replaces that last step in the
            // same frame.
            running = ApplyAt(pass, data->m_AniCurve.Evaluate(time / length));
        }
        // The closing value ignores the curve, so a curve that does not reach 1 still finishes
        // exactly on the end value, or on the start value.
        if (running) {
            running = data->m_IsEndSetToStart ? Apply(pass, pass.start, pass.startColor)
                                              : Apply(pass, pass.end, pass.endColor);
        }
    } while (running && data->m_Loop);
    // A looping entry gets here only when its target or component is missing or m_Loop is cleared,
    // so until then it holds the play open.
    CountDown(play);
}

void UIAnimationBaseCtrl::CountDown(std::uint64_t play) {
    // Tested before the decrement, so a leftover routine cannot lower the count of a newer play.
    if (play != play_) return;
    if (--m_curLeaveAniCount == 0) PlayEnd(play);
}

void UIAnimationBaseCtrl::PlayEnd(std::uint64_t play) {
    if (play != play_ || playEnded_) return;
    // Set before the end actions, whose handlers can call back into this controller.
    playEnded_ = true;
    if (m_PlayEndInactive)
        if (engine::SceneObject* target = m_AnimationObj.Get()) target->SetActive(false);
    // Only the controller's life is tested, not the play number. If hiding the target also
    // disables this controller, OnDisable opens a new number, and the callback of the ended play
    // still follows.
    if (!IsAlive()) return;  // the target's disable handlers destroyed this controller
    // This looks at the active flag after the hide above: with both options set the target is
    // hidden and then destroyed, with this one alone it is destroyed only if something else had
    // switched it off.
    if (m_InactiveDestory)
        if (engine::SceneObject* target = m_AnimationObj.Get(); target && !target->ActiveSelf())
            GetWorld().Destroy(target);
    if (m_OverCallBack) {
        // Taken out first, so that a play the callback starts cannot call it again.
        PlayOverCallBack callback = std::exchange(m_OverCallBack, nullptr);
        // The local copy keeps the function alive during the call, even if the callback replaces
        // the member or destroys the controller, which is why the member is touched afterwards
        // only while the controller lives.
        callback();
        if (IsAlive()) m_OverCallBack = nullptr;
    }
}

// ---- One pass

bool UIAnimationBaseCtrl::Prepare(AnimationData& data, Pass& pass) {
    // The order matters: capture the property, derive the offsets from it, then write the start
    // value. The HasValue tests keep the first capture, since later passes would read a value
    // already tweened.
    engine::SceneObject* target = m_AnimationObj.Get();
    if (!target) return false;
    engine::Transform& transform = target->Transform();
    AnimationSaveData& save = SaveData();
    pass.kind = data.m_AniType;
    pass.start = data.m_Start;
    pass.end = data.m_End;
    pass.startColor = data.m_StartColor;
    pass.endColor = data.m_EndColor;
    // Offsets count from the live value, not from the saved one. At x = 100, a start of -20 and an
    // end of 0 give a pass from 80 to 100.
    const auto offsetFrom = [&](engine::Vector3 current) {
        if (!data.m_IsOffsetValue) return;
        pass.start = current + data.m_Start;
        pass.end = current + data.m_End;
    };
    switch (data.m_AniType) {
        case AnimationType::LocalPosition:
            if (!ClassBaseUtils::HasValue(save.m_LocalPos)) save.m_LocalPos = transform.LocalPosition();
            offsetFrom(transform.LocalPosition());
            break;
        case AnimationType::LocalRotation:
            if (!ClassBaseUtils::HasValue(save.m_LocalRotate))
                save.m_LocalRotate = transform.LocalEulerAngles();
            // Angles are interpolated as plain numbers: from 350 with offsets 0 to 20 the pass
            // runs from 350 to 370, forward through the full turn.
            offsetFrom(transform.LocalEulerAngles());
            break;
        case AnimationType::LocalScale:
            if (!ClassBaseUtils::HasValue(save.m_LocalScale)) save.m_LocalScale = transform.LocalScale();
            offsetFrom(transform.LocalScale());
            // Not applied here: the first step sets the first value.
            return true;
        case AnimationType::WorldPosition:
            if (!ClassBaseUtils::HasValue(save.m_WorldPos)) save.m_WorldPos = transform.Position();
            offsetFrom(transform.Position());
            break;
        case AnimationType::Color: {
            const engine::Graphic* graphic = target->GetComponent<engine::Graphic>();
            if (!graphic) return false;
            // Color and Alpha entries share this field, so whichever kind runs first fills it for
            // both.
            if (!ClassBaseUtils::HasValue(save.m_Color)) save.m_Color = graphic->GetColor();
            break;
        }
        case AnimationType::WidthAndHeight: {
            const engine::UiRect* rect = engine::UiRect::Of(*target);
            if (!rect) return false;
            if (!ClassBaseUtils::HasValue(save.m_WidthAndHeight)) save.m_WidthAndHeight = rect->SizeDelta();
            break;
        }
        case AnimationType::ShaderAniParam: {
            const engine::Graphic* graphic = target->GetComponent<engine::Graphic>();
            if (!graphic || data.m_ShaderParam.empty()) return false;
            pass.param = data.m_ShaderParam;
            if (!ClassBaseUtils::HasValue(save.m_ShaderParam))
                save.m_ShaderParam = graphic->GetMaterial()->GetFloat(pass.param);
            break;
        }
        case AnimationType::AnchoredPosition: {
            const engine::UiRect* rect = engine::UiRect::Of(*target);
            if (!rect) return false;
            if (!ClassBaseUtils::HasValue(save.m_AnchoredPos)) save.m_AnchoredPos = rect->AnchoredPosition();
            offsetFrom(XY(rect->AnchoredPosition()));
            break;
        }
        case AnimationType::Alpha:
            // A graphic takes precedence; the canvas group is used only on an object without one.
            if (const engine::Graphic* graphic = target->GetComponent<engine::Graphic>()) {
                if (!ClassBaseUtils::HasValue(save.m_Color)) save.m_Color = graphic->GetColor();
                // The entry itself takes the graphic's hue, so the fade keeps it.
                data.m_StartColor = TakeRgb(data.m_StartColor, *graphic);
                data.m_EndColor = TakeRgb(data.m_EndColor, *graphic);
                pass.startColor = data.m_StartColor;
                pass.endColor = data.m_EndColor;
            } else if (const engine::UiGroup* group = target->GetComponent<engine::UiGroup>()) {
                // Recorded so that the later steps write to the kind of component this pass was
                // prepared for.
                pass.onGroup = true;
                // The group's alpha is kept, so that the save reset can put it back.
                if (!ClassBaseUtils::HasValue(save.m_Color)) save.m_Color = {1, 1, 1, group->Alpha()};
            } else {
                return false;
            }
            break;
        // A number outside the enumeration ends the entry instead of the play hanging on it.
        default:
            return false;
    }
    // Writes the start value during preparation, so the property already stands there before the
    // first timed step.
    return Apply(pass, pass.start, pass.startColor);
}

// Vector and colour are both interpolated whatever the kind, and Apply uses the one that fits. A
// curve value of 1.2 between 0 and 10 gives 12, so curves can overshoot.
bool UIAnimationBaseCtrl::ApplyAt(const Pass& pass, float t) {
    return Apply(pass, engine::Vector3::LerpUnclamped(pass.start, pass.end, t),
                 engine::Color::LerpUnclamped(pass.startColor, pass.endColor, t));
}

bool UIAnimationBaseCtrl::Apply(const Pass& pass, engine::Vector3 value, engine::Color color) {
    // Target and components are looked up on every write because they can disappear between
    // frames; false then ends the entry's routine.
    engine::SceneObject* target = m_AnimationObj.Get();
    if (!target) return false;
    engine::Transform& transform = target->Transform();
    switch (pass.kind) {
        case AnimationType::LocalPosition:
            transform.SetLocalPosition(value);
            return true;
        case AnimationType::LocalRotation:
            transform.SetLocalEulerAngles(value);
            return true;
        case AnimationType::LocalScale:
            transform.SetLocalScale(value);
            return true;
        case AnimationType::WorldPosition:
            transform.SetPosition(value);
            return true;
        case AnimationType::WidthAndHeight:
        case AnimationType::AnchoredPosition: {
            engine::UiRect* rect = engine::UiRect::Of(*target);
            if (!rect) return false;
            if (pass.kind == AnimationType::WidthAndHeight)
                rect->SetSizeDelta(XY(value));
            else
                rect->SetAnchoredPosition(XY(value));
            return true;
        }
        case AnimationType::Color:
        case AnimationType::Alpha:
            // A group has no hue, so only the alpha of the interpolated colour is used.
            if (pass.onGroup) {
                engine::UiGroup* group = target->GetComponent<engine::UiGroup>();
                if (!group) return false;
                group->SetAlpha(color.a);
            } else {
                engine::Graphic* graphic = target->GetComponent<engine::Graphic>();
                if (!graphic) return false;
                graphic->SetColor(color);
            }
            return true;
        // The float travels in x; y and z of the entry's vectors are ignored for this kind.
        case AnimationType::ShaderAniParam: {
            engine::Graphic* graphic = target->GetComponent<engine::Graphic>();
            if (!graphic) return false;
            // Its own copy, never the shared default or a material other graphics draw with.
            graphic->EditableMaterial()->SetFloat(pass.param, value.x);
            return true;
        }
    }
    return false;
}

// ---- Resets

void UIAnimationBaseCtrl::ResetByOriginData() {
    // Walks the list in order, so where two entries animate the same property the later one
    // decides: starts of x = 0 and x = 50 leave 50. An entry played through DoAnimation but absent
    // from the list is not reset.
    engine::SceneObject* target = m_AnimationObj.Get();
    if (!target) {
        LogUnsetTarget("ResetByOriginData");
        return;
    }
    engine::Transform& transform = target->Transform();
    for (const auto& entry : m_AnimationData) {
        if (!entry) continue;
        AnimationData& data = *entry;
        engine::Graphic* graphic = target->GetComponent<engine::Graphic>();
        engine::UiRect* rect = engine::UiRect::Of(*target);
        switch (data.m_AniType) {
            case AnimationType::LocalPosition:
                transform.SetLocalPosition(data.m_Start);
                break;
            case AnimationType::LocalRotation:
                transform.SetLocalEulerAngles(data.m_Start);
                break;
            case AnimationType::LocalScale:
                transform.SetLocalScale(data.m_Start);
                break;
            case AnimationType::Color:
                if (graphic) graphic->SetColor(data.m_StartColor);
                break;
            case AnimationType::WidthAndHeight:
                if (rect) rect->SetSizeDelta(XY(data.m_Start));
                break;
            case AnimationType::WorldPosition:
                transform.SetPosition(data.m_Start);
                break;
            case AnimationType::ShaderAniParam:
                if (graphic && !data.m_ShaderParam.empty())
                    graphic->EditableMaterial()->SetFloat(data.m_ShaderParam, data.m_Start.x);
                break;
            case AnimationType::AnchoredPosition:
                if (rect) rect->SetAnchoredPosition(XY(data.m_Start));
                break;
            case AnimationType::Alpha:
                // Takes the present hue, as Prepare does, so the reset changes the graphic's alpha
                // only.
                if (graphic) {
                    data.m_StartColor = TakeRgb(data.m_StartColor, *graphic);
                    graphic->SetColor(data.m_StartColor);
                } else if (engine::UiGroup* group = target->GetComponent<engine::UiGroup>()) {
                    group->SetAlpha(data.m_StartColor.a);
                }
                break;
        }
    }
}

void UIAnimationBaseCtrl::ResetBySaveData() {
    // Before the first play there is no record, and the call returns without logging.
    if (!m_SaveStartData) return;
    engine::SceneObject* target = m_AnimationObj.Get();
    if (!target) {
        LogUnsetTarget("ResetBySaveData");
        return;
    }
    // The record is read but not cleared, so the reset can be repeated. It does not stop a running
    // pass, whose next step would write over the restored value; calling StopAnimation first makes
    // the reset last.
    const AnimationSaveData& save = *m_SaveStartData;
    engine::Transform& transform = target->Transform();
    for (const auto& entry : m_AnimationData) {
        if (!entry) continue;
        const AnimationData& data = *entry;
        engine::Graphic* graphic = target->GetComponent<engine::Graphic>();
        engine::UiRect* rect = engine::UiRect::Of(*target);
        switch (data.m_AniType) {
            case AnimationType::LocalPosition:
                // The test keeps the NaN marker of a field never captured from being written into
                // the transform.
                if (ClassBaseUtils::HasValue(save.m_LocalPos)) transform.SetLocalPosition(save.m_LocalPos);
                break;
            case AnimationType::LocalRotation:
                if (ClassBaseUtils::HasValue(save.m_LocalRotate))
                    transform.SetLocalEulerAngles(save.m_LocalRotate);
                break;
            case AnimationType::LocalScale:
                if (ClassBaseUtils::HasValue(save.m_LocalScale)) transform.SetLocalScale(save.m_LocalScale);
                break;
            case AnimationType::Color:
                // A Color entry restores all four channels, unlike an Alpha entry.
                if (ClassBaseUtils::HasValue(save.m_Color) && graphic) graphic->SetColor(save.m_Color);
                break;
            case AnimationType::WidthAndHeight:
                if (ClassBaseUtils::HasValue(save.m_WidthAndHeight) && rect)
                    rect->SetSizeDelta(save.m_WidthAndHeight);
                break;
            case AnimationType::WorldPosition:
                if (ClassBaseUtils::HasValue(save.m_WorldPos)) transform.SetPosition(save.m_WorldPos);
                break;
            case AnimationType::ShaderAniParam:
                if (ClassBaseUtils::HasValue(save.m_ShaderParam) && graphic && !data.m_ShaderParam.empty())
                    graphic->EditableMaterial()->SetFloat(data.m_ShaderParam, save.m_ShaderParam);
                break;
            case AnimationType::AnchoredPosition:
                if (ClassBaseUtils::HasValue(save.m_AnchoredPos) && rect)
                    rect->SetAnchoredPosition(save.m_AnchoredPos);
                break;
            case AnimationType::Alpha:
                // The alpha alone: an alpha entry never changed the hue.
                if (!ClassBaseUtils::HasValue(save.m_Color)) break;
                if (graphic) {
                    // With a current colour of (0.2, 0.4, 0.6, 0) and a saved alpha of 1, the
                    // graphic gets (0.2, 0.4, 0.6, 1).
                    engine::Color color = graphic->GetColor();
                    color.a = save.m_Color.a;
                    graphic->SetColor(color);
                } else if (engine::UiGroup* group = target->GetComponent<engine::UiGroup>()) {
                    group->SetAlpha(save.m_Color.a);
                }
                break;
        }
    }
}

// ---- Helpers

AnimationSaveData& UIAnimationBaseCtrl::SaveData() {
    // Created once with every field unset; Prepare fills only the fields that the played kinds
    // need.
    if (!m_SaveStartData) m_SaveStartData.emplace();
    return *m_SaveStartData;
}

void UIAnimationBaseCtrl::LogUnsetTarget(const char* operation) const {
    TDebug::LogErrorFormat("UIAnimationBaseCtrl on \"{0}\": {1} without a target (m_AnimationObj is not set)",
                           Name(), std::string(operation));
}
