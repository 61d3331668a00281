#pragma once
// Shader asset and the process-wide registry that looks shaders up by name. Shaders are
// assets outside the shell: the host (or a test) registers the ones its package carries,
// with the property names each declares. The toolkit's own default shader is always there.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Asset.h"

namespace engine {

class Shader : public Asset {
public:
    Shader(std::string name, std::vector<std::string> properties)
        : Asset(std::move(name)), properties_(std::move(properties)) {}

    // Whether the shader declares the property (exact name).
    bool HasProperty(std::string_view property) const;
    const std::vector<std::string>& Properties() const { return properties_; }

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
};

}  // namespace engine
