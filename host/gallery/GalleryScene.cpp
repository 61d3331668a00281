/*
 * Creates the root canvas with its screen set to the picture's size, and hangs UI objects under it
 * or under a given parent.
 */
#include "host/gallery/GalleryScene.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace host {

GalleryScene::GalleryScene(engine::World& world, engine::Vector2 size) : world_(&world), size_(size) {
    canvas_ = world.CreateObject("Canvas");
    canvas_->AddComponent<engine::Canvas>()->SetScreenSize(size);
}

engine::SceneObject* GalleryScene::MakeUi(const std::string& name, engine::Vector2 fromCentre,
                                          engine::Vector2 size, engine::SceneObject* parent) {
    engine::SceneObject* o = world_->CreateObject(name, parent ? parent : canvas_);
    auto* rect = o->AddComponent<engine::UiRect>();
    // Only size and offset are set here; anchors and pivot stay as UiRect creates them.
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(fromCentre);
    return o;
}

}  // namespace host
