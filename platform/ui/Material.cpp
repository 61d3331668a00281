#include "platform/ui/Material.h"

namespace engine {

Material::Material(std::shared_ptr<Shader> shader)
    : Asset(shader ? shader->Name() : std::string()), shader_(std::move(shader)) {}

Material::Material(const Material& other)
    : Asset(other.Name()),
      shader_(other.shader_),
      floats_(other.floats_),
      colors_(other.colors_),
      vectors_(other.vectors_),
      textures_(other.textures_) {}

namespace {

template <class Map, class V>
V Lookup(const Map& map, std::string_view key, V fallback) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

float Material::GetFloat(std::string_view property) const { return Lookup(floats_, property, 0.0f); }
Color Material::GetColor(std::string_view property) const { return Lookup(colors_, property, Color::Clear()); }
Vector4 Material::GetVector(std::string_view property) const { return Lookup(vectors_, property, Vector4::Zero()); }
std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    return Lookup(textures_, property, std::shared_ptr<Texture>());
}

bool Material::HasProperty(std::string_view property) const {
    if (shader_ && shader_->HasProperty(property)) return true;
    return floats_.contains(property) || colors_.contains(property) || vectors_.contains(property) ||
           textures_.contains(property);
}

const std::shared_ptr<Material>& Material::DefaultUi() {
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>(Shader::Find(Shader::kDefaultUiShader));
        m->SetName("Default UI Material");
        return m;
    }();
    return material;
}

}  // namespace engine
