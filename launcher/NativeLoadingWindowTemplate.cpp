#include "launcher/NativeLoadingWindowTemplate.h"

#include <memory>
#include <string>

#include "launcher/MainDef.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/io/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/TextureImage.h"
#include "platform/ui/UiRect.h"
#include "ui/controls/TextButton.h"
#include "ui/controls/UIViewBase.h"

namespace {

using engine::SceneObject;
using engine::UiRect;
using engine::Vector2;

// A child with a UiRect anchored at (anchorMin, anchorMax), at pos, of size.
SceneObject& Child(SceneObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pos,
                   Vector2 size) {
    SceneObject* o = parent.GetWorld().CreateObject(name, &parent);
    auto* rect = o->AddComponent<UiRect>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(pos);
    return *o;
}

SceneObject& Stretched(SceneObject& parent, const std::string& name) {
    return Child(parent, name, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

engine::RichTextLabel& Label(SceneObject& o, int fontSize, engine::TextAlignment alignment, const std::string& text) {
    auto* label = o.AddComponent<engine::RichTextLabel>();
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    label->SetText(text);
    label->SetRaycastTarget(false);
    return *label;
}

SceneObject& MakeButton(SceneObject& parent, const std::string& name, Vector2 pos, const std::string& text) {
    SceneObject& o = Child(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {240, 90});
    auto* background = o.AddComponent<engine::SpriteImage>();
    background->SetColor({0.2f, 0.5f, 0.9f, 1});
    auto* button = o.AddComponent<TextButton>();
    button->targetGraphic = engine::MakeHandle<engine::Graphic>(background);
    SceneObject& textObject = Stretched(o, "Text");
    button->RichBtn = engine::MakeHandle(&Label(textObject, 36, engine::TextAlignment::MiddleCenter, text));
    return o;
}

void Build(SceneObject& root) {
    auto* rootRect = root.AddComponent<UiRect>();
    rootRect->SetSizeDelta(engine::Canvas::DefaultScreenSize());
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(1000);  // above everything the game shows meanwhile

    SceneObject& bg = Stretched(root, "BgImage");
    auto* picture = bg.AddComponent<engine::TextureImage>();
    picture->SetTexture(std::make_shared<engine::Texture>("NativeLoadingBg", 1080, 1920));

    SceneObject& bar = Child(root, "ProgressScrollbar", {0.5f, 0.15f}, {0.5f, 0.15f}, {0, 0}, {800, 36});
    auto* slider = bar.AddComponent<engine::Slider>();
    slider->SetInteractable(false);  // a progress bar, not an input
    SceneObject& track = Stretched(bar, "Background");
    track.AddComponent<engine::SpriteImage>()->SetColor({0.25f, 0.25f, 0.25f, 1});
    SceneObject& fillArea = Stretched(bar, "Fill Area");
    SceneObject& fill = Child(fillArea, "Fill", {0, 0}, {0, 1}, {0, 0}, {0, 0});
    fill.AddComponent<engine::SpriteImage>()->SetColor({0.3f, 0.8f, 0.3f, 1});
    slider->fillRect = engine::MakeHandle(UiRect::Of(fill));

    SceneObject& desc = Child(root, "DescText", {0.5f, 0.15f}, {0.5f, 0.15f}, {0, -60}, {1000, 60});
    Label(desc, 30, engine::TextAlignment::MiddleCenter, "");

    SceneObject& box = Stretched(root, "MessageRoot");
    box.AddComponent<engine::SpriteImage>()->SetColor({0, 0, 0, 0.6f});  // dims and blocks what lies under the box
    SceneObject& panel = Child(box, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {840, 520});
    panel.AddComponent<engine::SpriteImage>()->SetColor({0.95f, 0.95f, 0.95f, 1});
    SceneObject& message = Child(panel, "MessageContentText", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {760, 300});
    Label(message, 32, engine::TextAlignment::MiddleCenter, "").SetColor({0.1f, 0.1f, 0.1f, 1});
    SceneObject& cancel = MakeButton(panel, "CancelTBtn", {-170, -180}, "取消");
    SceneObject& ok = MakeButton(panel, "OkTBtn", {170, -180}, "确定");

    auto* view = root.AddComponent<UIViewBase>();
    view->ObjList = {{"ProgressScrollbar", &bar}, {"BgImage", &bg},           {"DescText", &desc},
                     {"MessageContentText", &message}, {"OkTBtn", &ok}, {"CancelTBtn", &cancel},
                     {"MessageRoot", &box}};
    view->ObjCount = static_cast<int>(view->ObjList.size());
}

}  // namespace

void RegisterNativeLoadingWindowTemplate() {
    engine::Resources::RegisterTemplate(MainDef::NATIVE_LOADING_WIN_NAME, Build);
}
