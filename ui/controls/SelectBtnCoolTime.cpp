#include "ui/controls/SelectBtnCoolTime.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

void SelectBtnCoolTime::SwitchSelect(bool select) {
    engine::World::KeepAliveScope keep(GetWorld());
    m_IsSeleted = select;
    if (auto* frame = Required(m_ImageSelected, "m_ImageSelected")) frame->Owner().SetActive(select);
    // The frame's handlers and the controllers' end callbacks may close the window holding
    // this button: it then does nothing more.
    if (!IsAlive()) return;
    // The object's own flag, not its place in the hierarchy: under a hidden window the icon
    // still takes the highlight (the tweens cannot start there, which the routine start logs).
    if (!Owner().ActiveSelf() || m_Ani.empty()) return;

    if (auto* icon = Required(m_IconImage, "m_IconImage")) {
        if (select)
            Highlight(*icon);
        else
            Unhighlight(*icon);
    }
    // A copy: a controller's end callback may edit the list.
    const auto controllers = m_Ani;
    for (const auto& handle : controllers) {
        UIAnimationBaseCtrl* ctrl = handle.Get();
        if (!ctrl) {
            LogMissing("an entry of m_Ani");
            continue;
        }
        if (select) {
            ctrl->DoSelfAnimation();
            if (!IsAlive()) return;
        } else {
            ctrl->StopAnimation();
            ctrl->ResetByOriginData();
        }
    }
}

void SelectBtnCoolTime::Highlight(engine::SpriteImage& icon) { highlight_.Apply(icon, m_HighlitMat); }

void SelectBtnCoolTime::Unhighlight(engine::SpriteImage& icon) { highlight_.Restore(icon, m_HighlitMat); }

void SelectBtnCoolTime::OnCloned(const engine::CloneMap& map) {
    CoolTimeBase::OnCloned(map);
    m_Btn = map.Remap(m_Btn);
    m_ImageSelected = map.Remap(m_ImageSelected);
    m_IconImage = map.Remap(m_IconImage);
    for (auto& ctrl : m_Ani) ctrl = map.Remap(ctrl);
}
