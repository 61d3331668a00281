#pragma once
// Reads and writes the named paths of the CustomTriggerImageData on its object (looked up
// on every use), and makes the object's polygon collider an enabled trigger when created.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "ui/graphics/CustomTriggerImageData.h"

class CustomTriggerImageHelper : public engine::Cloneable<CustomTriggerImageHelper> {
  public:
    ENGINE_ONE_PER_OBJECT

    // The points saved under key; nothing when no entry has that name (an empty key
    // names no entry: it marks free ones).
    std::optional<std::vector<engine::Vector2>> GetPath(const std::string& key) const;
    // Stores the points under key: in the entry of that name, else in the first free entry,
    // else in a new one at the end. An empty key would leave the entry free, so it is
    // refused (logged) and nothing changes.
    void SavePath(const std::string& key, std::vector<engine::Vector2> path);

  protected:
    // Adds the data and image components when the object lacks them.
    void OnCreate() override;

  private:
    CustomTriggerImageData* Data() const;
    CustomTriggerImageData::PathData* GetPathData(const std::string& key) const;
    CustomTriggerImageData::PathData* GetIdlePathData() const;
};
