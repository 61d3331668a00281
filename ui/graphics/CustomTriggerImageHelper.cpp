/*
 * Keeps a small table of named polygons in the data component beside it. Lookups scan the entries
 * in order, and saving reuses the entry of that name or a free one before the list grows. Creation
 * completes the set of components and prepares the collider that the image tests against.
 */
#include "ui/graphics/CustomTriggerImageHelper.h"

#include <utility>

#include "platform/core/SceneObject.h"
#include "platform/io/EngineLog.h"
#include "platform/physics/PolygonCollider2D.h"
#include "ui/graphics/CustomTriggerImage.h"

void CustomTriggerImageHelper::OnCreate() {
    if (!Owner().GetComponent<CustomTriggerImageData>()) Owner().AddComponent<CustomTriggerImageData>();
    if (!Owner().GetComponent<CustomTriggerImage>()) Owner().AddComponent<CustomTriggerImage>();
    auto* collider = Owner().GetComponent<engine::PolygonCollider2D>();
    if (!collider) collider = Owner().AddComponent<engine::PolygonCollider2D>();
    collider->SetIsTrigger(true);
    collider->SetEnabled(true);
}

CustomTriggerImageData* CustomTriggerImageHelper::Data() const {
    return Owner().GetComponent<CustomTriggerImageData>();
}

CustomTriggerImageData::PathData* CustomTriggerImageHelper::GetPathData(const std::string& key) const {
    CustomTriggerImageData* data = Data();
    // An empty key must stop here, since comparing it would match the first free entry.
    if (!data || key.empty()) return nullptr;
    for (auto& entry : data->pathDatum)
        if (entry.key == key) return &entry;
    return nullptr;
}

CustomTriggerImageData::PathData* CustomTriggerImageHelper::GetIdlePathData() const {
    CustomTriggerImageData* data = Data();
    if (!data) return nullptr;
    for (auto& entry : data->pathDatum)
        if (entry.key.empty()) return &entry;
    return nullptr;
}

std::optional<std::vector<engine::Vector2>> CustomTriggerImageHelper::GetPath(const std::string& key) const {
    // Returns a copy of the points, so the caller may move them into the collider without emptying
    // the saved entry.
    if (const auto* entry = GetPathData(key)) return entry->path;
    return std::nullopt;
}

void CustomTriggerImageHelper::SavePath(const std::string& key, std::vector<engine::Vector2> path) {
    if (key.empty()) {
        engine::EngineLog::Error("CustomTriggerImageHelper on \"" + Owner().Name() +
                                 "\": a path needs a name; an empty name is refused");
        return;
    }
    CustomTriggerImageData* data = Data();
    if (!data) return;
    CustomTriggerImageData::PathData* entry = GetPathData(key);
    // With the keys "a", "" and "b", saving "c" takes the second entry and saving "b" replaces the
    // points of the third. Growing the list can move its entries, so pointers obtained before the
    // emplace_back must not be kept.
    if (!entry) {
        entry = GetIdlePathData();
        if (!entry) entry = &data->pathDatum.emplace_back();
        entry->key = key;
    }
    entry->Init(std::move(path));
}
