#pragma once
// Sizes an image element (typically a label's background) to the preferred size of a text
// label plus a margin, and follows the text whenever its preferred size changes. Only the
// height follows unless widthFitter is on. A template must set imageRectTrans.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

class ImageFitterText : public engine::Behaviour {
  public:
    ImageFitterText() = default;
    ImageFitterText(const ImageFitterText&) = default;
    ENGINE_CLONEABLE(ImageFitterText)

    engine::Handle<engine::UiRect> imageRectTrans;
    engine::Handle<engine::TextLabel> targetText;
    engine::Vector2 textScale{1, 1};  // the label's local scale, taken by Init
    engine::Vector2 lastTextSize;     // the text size at the last refresh
    engine::Vector2 sizeOffset{16, 4};
    bool useTextScale = true;
    bool widthFitter = false;

    // Runs on the first frame: takes the label's scale and size, then refreshes. Without a
    // label it logs "请检查，目标Text是否为null：null".
    void Init();
    void Refresh();
    // The label's preferred size (scaled by textScale when useTextScale); (0, 0) without one.
    engine::Vector2 GetTextPreferredSize() const;
    void UpdateImageSize(engine::Vector2 size, engine::Vector2 offset);

  protected:
    void OnStart() override { Init(); }
    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;
};
