#pragma once
// Cool-down button that can be selected: a selection frame, and while its object is active
// a highlight material on the icon and the tween controllers' entries played (selecting)
// or stopped and put back to their start values (deselecting).

#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Material.h"
#include "platform/ui/MaterialOverride.h"
#include "platform/ui/SpriteImage.h"
#include "ui/animation/UIAnimationBaseCtrl.h"
#include "ui/controls/CoolTimeBase.h"

class SelectBtnCoolTime : public CoolTimeBase {
  public:
    SelectBtnCoolTime() = default;
    // Copies the settings and the icon's material from before the highlight.
    SelectBtnCoolTime(const SelectBtnCoolTime& other) = default;
    ENGINE_CLONEABLE(SelectBtnCoolTime)

    engine::Handle<engine::Button> m_Btn;  // held for the template
    engine::Handle<engine::SpriteImage> m_ImageSelected;
    engine::Handle<engine::SpriteImage> m_IconImage;
    bool m_IsSeleted = false;
    std::vector<engine::Handle<UIAnimationBaseCtrl>> m_Ani;
    std::shared_ptr<engine::Material> m_HighlitMat;

    // Records the choice and shows the selection frame for it. Only while the object itself
    // is active (whatever its parents) and has controllers in m_Ani: selecting puts
    // m_HighlitMat on the icon and plays every controller's whole list; deselecting gives
    // the icon back the material it had before the highlight and stops and resets every
    // controller. The icon's own material is never written into; a material someone else
    // set meanwhile stays.
    void SwitchSelect(bool select);

  protected:
    void OnCloned(const engine::CloneMap& map) override;

  private:
    void Highlight(engine::SpriteImage& icon);
    void Unhighlight(engine::SpriteImage& icon);

    // While the highlight is on: the icon's material from before, and the one put on.
    engine::MaterialOverride highlight_;
};
