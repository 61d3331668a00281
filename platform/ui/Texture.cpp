/*
 * Checks texel lists against the texture's size and supplies the shared white texture.
 */
#include "platform/ui/Texture.h"

#include <stdexcept>

namespace engine {

void Texture::SetTexels(std::vector<Color32> texels) {
    // A width or height of zero or less makes the expected count 0, which also keeps a negative
    // size from turning into a huge unsigned one.
    const auto expected = static_cast<std::size_t>(width_ > 0 && height_ > 0 ? width_ : 0) *
                          static_cast<std::size_t>(height_ > 0 ? height_ : 0);
    if (!texels.empty() && texels.size() != expected)
        throw std::invalid_argument("Texture " + Name() + ": " + std::to_string(texels.size()) +
                                    " texels given for " + std::to_string(width_) + " x " +
                                    std::to_string(height_));
    texels_ = std::move(texels);
}

const std::shared_ptr<Texture>& Texture::White() {
    // Built on the first call, and every caller shares this instance.
    static const std::shared_ptr<Texture> white = [] {
        auto t = std::make_shared<Texture>("DefaultWhite", 1, 1);
        t->SetTexels({Color32::White()});
        return t;
    }();
    return white;
}

}  // namespace engine
