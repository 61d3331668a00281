#pragma once
// The named polygon paths of a CustomTriggerImage, stored with the template and grown
// through CustomTriggerImageHelper::SavePath.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class CustomTriggerImageData : public engine::Cloneable<CustomTriggerImageData> {
  public:
    ENGINE_ONE_PER_OBJECT

    // One named path; an empty key marks a free entry.
    struct PathData {
        std::string key;
        // The polygon's points in the collider's local space.
        std::vector<engine::Vector2> path;

        void Init(std::string newKey, std::vector<engine::Vector2> newPath) {
            key = std::move(newKey);
            path = std::move(newPath);
        }
        void Init(std::vector<engine::Vector2> newPath) { path = std::move(newPath); }
    };

    std::vector<PathData> pathDatum;

  protected:
    // Adds the CustomTriggerImage it belongs to when the object has none.
    void OnCreate() override;
};
