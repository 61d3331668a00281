#pragma once
// Sprite-binding table of a UI template: named sprites, looked up by name. Built on the
// first lookup and kept, like UIViewBase; a duplicate name goes to the engine's error log
// and the first entry is kept.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Material.h"
#include "platform/ui/Sprite.h"

class SpriteTable : public engine::Behaviour {
public:
    // A named sprite (also the frame type of frame-by-frame playback).
    struct SpriteData {
        std::string Name;
        std::shared_ptr<engine::Sprite> Sp;

        SpriteData() = default;
        SpriteData(std::string name, std::shared_ptr<engine::Sprite> sp) : Name(std::move(name)), Sp(std::move(sp)) {}
    };

    SpriteTable() = default;
    // A copy takes the list and material, not the built table.
    SpriteTable(const SpriteTable& other) : Behaviour(other), SpriteList(other.SpriteList), Mat(other.Mat) {}
    ENGINE_CLONEABLE(SpriteTable)

    std::vector<SpriteData> SpriteList;
    // Stored with the template; nothing uses it.
    std::shared_ptr<engine::Material> Mat;

    // The sprite bound under keyStr; null when unbound (logged only when isLogError).
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& keyStr, bool isLogError);
    // The sprite of the first entry of SpriteList (the table's first entry); null when empty.
    std::shared_ptr<engine::Sprite> GetMainSprite();
    void InitDict();

private:
    std::optional<std::unordered_map<std::string, std::shared_ptr<engine::Sprite>>> mSpriteDict;
    // The table's first entry in insertion order: unordered_map keeps none.
    std::shared_ptr<engine::Sprite> mFirstSprite;
};
