/*
 * Keeps a single list of shared shader pointers that Find, Register and ResetForTest all work on.
 * An entry is added only when no other has its name. The default shader enters on the first Find
 * of its name, unless one was registered under that name before.
 */
#include "platform/ui/Shader.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<std::shared_ptr<Shader>>& Registry() {
    // Built on the first call, so a registration made from another file's static initialiser
    // already meets a constructed list.
    static std::vector<std::shared_ptr<Shader>> shaders;
    return shaders;
}

std::shared_ptr<Shader> MakeDefault() {
    return std::make_shared<Shader>(Shader::kDefaultUiShader, std::vector<std::string>{"_MainTex", "_Color"});
}

}  // namespace

bool Shader::HasProperty(std::string_view property) const {
    return std::find(properties_.begin(), properties_.end(), property) != properties_.end();
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& shaders = Registry();
    for (const auto& s : shaders)
        if (s->Name() == name) return s;
    if (name == kDefaultUiShader) {
        shaders.push_back(MakeDefault());
        return shaders.back();
    }
    return nullptr;
}

std::shared_ptr<Shader> Shader::Register(std::string name, std::vector<std::string> properties) {
    auto shader = std::make_shared<Shader>(std::move(name), std::move(properties));
    auto& shaders = Registry();
    auto same = std::find_if(shaders.begin(), shaders.end(), [&](const auto& s) { return s->Name() == shader->Name(); });
    // Only the list's pointer is replaced: holders of the earlier shader keep it alive, while
    // later Find calls return the new one.
    if (same != shaders.end())
        *same = shader;
    else
        shaders.push_back(shader);
    return shader;
}

void Shader::ResetForTest() {
    auto& shaders = Registry();
    std::erase_if(shaders, [](const auto& s) { return s->Name() != kDefaultUiShader; });
}

}  // namespace engine
