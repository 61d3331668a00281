#include "platform/ui/Texture.h"

namespace engine {

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = std::make_shared<Texture>("DefaultWhite", 1, 1);
    return white;
}

}  // namespace engine
