#pragma once
// Render-texture stand-in: a texture that image passes draw into. There is no GPU: a blit
// copies texels (or runs the material shader's image program, see Shader::ImageProgram),
// and every blit into a render texture is recorded on it, with the material's properties
// as they were at that moment, so tests and tools can read each frame's pass back.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Material.h"
#include "platform/ui/Texture.h"

namespace engine {

class RenderTexture : public Texture {
  public:
    // One blit into this texture.
    struct BlitRecord {
        std::shared_ptr<const Texture> source;
        // The material drawn through; null for a plain copy.
        std::shared_ptr<Material> material;
        // A copy of the material taken at the blit (its floats then); null for a plain copy.
        std::shared_ptr<const Material> materialState;
    };

    RenderTexture(std::string name, int width, int height) : Texture(std::move(name), width, height) {}

    // Draws source into destination through material (null: a plain copy). The destination
    // takes the source's texels (none when the source has none), then the program of the
    // material's shader changes them when it has one and there are texels. A null texture
    // or a size mismatch is an error on the engine log and nothing is drawn or recorded.
    static void Blit(const std::shared_ptr<const Texture>& source,
                     const std::shared_ptr<RenderTexture>& destination,
                     const std::shared_ptr<Material>& material = nullptr);

    // The blits into this texture, in order.
    const std::vector<BlitRecord>& Blits() const { return blits_; }

  private:
    std::vector<BlitRecord> blits_;
};

}  // namespace engine
