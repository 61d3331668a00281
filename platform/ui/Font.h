#pragma once
// Font asset. There are no glyphs here (text metrics are TextMetrics'); a font is a named
// reference that templates and labels carry.

#include <string>

#include "platform/ui/Asset.h"

namespace engine {

class Font : public Asset {
public:
    explicit Font(std::string name) : Asset(std::move(name)) {}
};

}  // namespace engine
