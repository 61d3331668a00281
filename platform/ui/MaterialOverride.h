#pragma once
// A look put over a graphic's own material (grey, highlighted) and taken off again: the
// graphic gets the other material, never a write into its own, possibly shared, one, and
// taking the look off puts back the material it had.

#include <memory>
#include <utility>

#include "platform/ui/Graphic.h"
#include "platform/ui/Material.h"

namespace engine {

class MaterialOverride {
public:
    bool Applied() const { return applied_; }

    // Applied again while still on: the material from before stays the one to restore,
    // unless someone else replaced the look meanwhile.
    void Apply(Graphic& graphic, std::shared_ptr<Material> look) {
        if (!applied_ || graphic.OwnMaterial() != look_) own_ = graphic.OwnMaterial();
        applied_ = true;
        look_ = std::move(look);
        graphic.SetMaterial(look_);
    }

    // Puts back the material from before; one that someone else put on meanwhile stays.
    // Never applied here but wearing `look` (saved that way in a template): back to the default.
    void Restore(Graphic& graphic, const std::shared_ptr<Material>& look) {
        if (!applied_) {
            if (look && graphic.OwnMaterial() == look) graphic.SetMaterial(nullptr);
            return;
        }
        if (graphic.OwnMaterial() == look_) graphic.SetMaterial(own_);
        *this = {};
    }

private:
    bool applied_ = false;
    std::shared_ptr<Material> own_;
    std::shared_ptr<Material> look_;
};

}  // namespace engine
