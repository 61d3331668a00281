/*
 * Init stores the label's scale and does the first Refresh; OnUpdate then compares the current
 * text size with lastTextSize and refreshes on a difference. The label's scale is read only in
 * Init, so a later change of it needs another Init call.
 */
#include "ui/layout/ImageFitterText.h"

#include "platform/core/CloneMap.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/io/EngineLog.h"

void ImageFitterText::Init() {
    engine::TextLabel* label = targetText.Get();
    if (!label) {
        engine::EngineLog::Error("请检查，目标Text是否为null：" + engine::ObjectText(label));
        return;
    }
    const engine::Vector3 scale = label->Owner().Transform().LocalScale();
    // Has to be set before Refresh, which measures through GetTextPreferredSize and its scaling.
    textScale = {scale.x, scale.y};
    lastTextSize = {label->PreferredWidth(), label->PreferredHeight()};
    Refresh();
}

engine::Vector2 ImageFitterText::GetTextPreferredSize() const {
    const engine::TextLabel* label = targetText.Get();
    if (!label) return {0, 0};
    const engine::Vector2 size{label->PreferredWidth(), label->PreferredHeight()};
    return useTextScale ? engine::Vector2::Scale(size, textScale) : size;
}

void ImageFitterText::Refresh() {
    UpdateImageSize(GetTextPreferredSize(), sizeOffset);
    lastTextSize = GetTextPreferredSize();
}

void ImageFitterText::UpdateImageSize(engine::Vector2 size, engine::Vector2 offset) {
    engine::UiRect* image = imageRectTrans.Get();
    if (!image) return;
    // With the default offset a 100 by 20 text makes the image 24 high, and 116 wide only when
    // widthFitter is on.
    const float width = widthFitter ? size.x + offset.x : image->SizeDelta().x;
    image->SetSizeDelta({width, size.y + offset.y});
}

void ImageFitterText::OnUpdate() {
    if (!targetText || !imageRectTrans) return;
    const engine::Vector2 change = GetTextPreferredSize() - lastTextSize;
    // Compares squared lengths, so the threshold is a change of about 0.00001 units; smaller
    // rounding noise triggers no refresh.
    if (engine::Vector2::Dot(change, change) >= 1e-10f) Refresh();
}

void ImageFitterText::OnCloned(const engine::CloneMap& map) {
    Behaviour::OnCloned(map);
    imageRectTrans = map.Remap(imageRectTrans);
    targetText = map.Remap(targetText);
}
