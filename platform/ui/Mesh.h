#pragma once
// Mesh asset: vertices and triangle indices, as a MeshBuilder fills them.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Asset.h"
#include "platform/ui/UiVertex.h"

namespace engine {

class Mesh : public Asset {
public:
    explicit Mesh(std::string name = {}) : Asset(std::move(name)) {}

    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
