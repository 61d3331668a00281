// Gallery cases of the UI tween controller: one tween drawn at several moments side by side.

#include <memory>

#include "host/gallery/GalleryCase.h"
#include "platform/ui/SpriteImage.h"
#include "ui/animation/UIAnimationBaseCtrl.h"

namespace host {

void AddTweenCases(GalleryCases& cases) {
    // Five copies of one tween (up by 80 and from alpha 0.2 to 1 in one second), each
    // started 0.25 s after the one to its right by its delay, all drawn after 1 s: from
    // left to right the tween at 0, 0.25, 0.5, 0.75 and 1 of its pass (frames 0, 4, 8, 12
    // and 16).
    cases.Add({"tween_position_alpha_frames",
               "One tween (anchored position up by 80, alpha 0.2 to 1, 1 s, linear) at frames 0, 4, 8, 12 "
               "and 16, left to right",
               {300, 120},
               [](GalleryScene& scene) {
                   for (int i = 0; i < 5; ++i) {
                       engine::SceneObject* column = scene.MakeUi("Column", {-120.0f + 60 * i, 0}, {60, 120});
                       auto* image = scene.Add<engine::SpriteImage>("Image", {0, 0}, {40, 30}, column);
                       image->SetColor({1, 0, 0, 1});
                       auto* ctrl = column->AddComponent<UIAnimationBaseCtrl>();
                       ctrl->m_AnimationObj = image->Owner().GetHandle();
                       const float delay = 0.25f * static_cast<float>(4 - i);
                       auto move = std::make_shared<AnimationData>();
                       move->m_AniType = AnimationType::AnchoredPosition;
                       move->m_Start = {0, -40, 0};
                       move->m_End = {0, 40, 0};
                       move->m_Duration = 1;
                       move->m_Delay = delay;
                       auto fade = std::make_shared<AnimationData>();
                       fade->m_AniType = AnimationType::Alpha;
                       fade->m_StartColor = {1, 1, 1, 0.2f};
                       fade->m_EndColor = {1, 1, 1, 1};
                       fade->m_Duration = 1;
                       fade->m_Delay = delay;
                       ctrl->m_AnimationData = {move, fade};
                       ctrl->DoSelfAnimation();
                   }
               },
               16});
}

}  // namespace host
