#include "ui/controls/SelectBtnCoolTime.h"

#include "platform/core/SceneObject.h"

void SelectBtnCoolTime::SwitchSelect(bool select) {
    m_IsSeleted = select;
    if (auto* frame = Required(m_ImageSelected, "m_ImageSelected")) frame->Owner().SetActive(select);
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
        } else {
            ctrl->StopAnimation();
            ctrl->ResetByOriginData();
        }
    }
}

void SelectBtnCoolTime::Highlight(engine::SpriteImage& icon) {
    // Selected again while highlighted: the material from before stays the one to restore,
    // unless someone else replaced the highlight meanwhile.
    if (!highlighted_ || icon.OwnMaterial() != highlightMaterial_) iconMaterial_ = icon.OwnMaterial();
    highlighted_ = true;
    highlightMaterial_ = m_HighlitMat;
    icon.SetMaterial(m_HighlitMat);
}

void SelectBtnCoolTime::Unhighlight(engine::SpriteImage& icon) {
    if (!highlighted_) {
        // Highlighted before this component knew (a template saved selected): back to default.
        if (m_HighlitMat && icon.OwnMaterial() == m_HighlitMat) icon.SetMaterial(nullptr);
        return;
    }
    if (icon.OwnMaterial() == highlightMaterial_) icon.SetMaterial(iconMaterial_);
    highlighted_ = false;
    iconMaterial_.reset();
    highlightMaterial_.reset();
}

void SelectBtnCoolTime::OnCloned(const engine::CloneMap& map) {
    CoolTimeBase::OnCloned(map);
    m_Btn = map.Remap(m_Btn);
    m_ImageSelected = map.Remap(m_ImageSelected);
    m_IconImage = map.Remap(m_IconImage);
    for (auto& ctrl : m_Ani) ctrl = map.Remap(ctrl);
}
