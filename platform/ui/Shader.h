#pragma once
// Shader asset and the process-wide registry that looks shaders up by name. Shaders are
// assets outside the shell: the host (or a test) registers the ones its package carries,
// with the property names each declares. The toolkit's own default shader is always there.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Asset.h"

namespace engine {

class Material;
class Texture;

class Shader : public Asset {
  public:
    Shader(std::string name, std::vector<std::string> properties)
        : Asset(std::move(name)), properties_(std::move(properties)) {}

    // Whether the shader declares the property (exact name).
    bool HasProperty(std::string_view property) const;
    const std::vector<std::string>& Properties() const { return properties_; }

    // How a full-screen image pass draws through a material of this shader, for tools that
    // show passes (nothing runs on a GPU here): it receives the destination already holding
    // a copy of the source's texels (same size) and changes it from the source and the
    // material's properties. A shader without one passes the source through unchanged.
    using ImageProgram =
        std::function<void(const Texture& source, Texture& destination, const Material& material)>;
    const ImageProgram& GetImageProgram() const { return imageProgram_; }
    void SetImageProgram(ImageProgram program) { imageProgram_ = std::move(program); }

    // The registered shader of that name (ordinal compare), or nullptr.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Registers a shader (replacing one of the same name) and returns it.
    static std::shared_ptr<Shader> Register(std::string name, std::vector<std::string> properties = {});
    // Name of the toolkit's default UI shader, which Find always knows.
    static constexpr const char* kDefaultUiShader = "UI/Default";
    // Test only: forgets every registered shader but the default one.
    static void ResetForTest();

  private:
    std::vector<std::string> properties_;
    ImageProgram imageProgram_;
};

}  // namespace engine
