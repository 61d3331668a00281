/*
 * Keeps property values in one map per value type, beside a shared shader. Setters pass through
 * AllowWrite before touching a map, and getters go through Lookup, which never inserts, so reading
 * a property does not make HasProperty true. The default UI material is built once and then locked
 * by the flag that AllowWrite tests.
 */
#include "platform/ui/Material.h"

#include "platform/io/EngineLog.h"

namespace engine {

// The base is initialised before shader_, so the name is read while the parameter still holds the
// shader; a null shader gives an empty name.
Material::Material(std::shared_ptr<Shader> shader)
    : Asset(shader ? shader->Name() : std::string()), shader_(std::move(shader)) {}

// readOnly_ is left out of the list and so starts false, which makes the copy writable. The maps
// are copied, while the shader and the textures in them stay shared.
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

bool Material::AllowWrite(const char* setter, const std::string& property) const {
    if (!readOnly_) return true;
    EngineLog::Error("Material \"" + Name() + "\" is shared and read-only: " + setter + "(\"" + property +
                     "\") was refused; change a material of the graphic's own (Graphic::EditableMaterial)");
    return false;
}

void Material::SetFloat(const std::string& property, float value) {
    if (AllowWrite("SetFloat", property)) floats_[property] = value;
}
void Material::SetColor(const std::string& property, Color value) {
    if (AllowWrite("SetColor", property)) colors_[property] = value;
}
void Material::SetVector(const std::string& property, Vector4 value) {
    if (AllowWrite("SetVector", property)) vectors_[property] = value;
}
// A null texture is stored as an entry too, so HasProperty then reports the property although
// GetTexture gives null.
void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> value) {
    if (AllowWrite("SetTexture", property)) textures_[property] = std::move(value);
}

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
        // Set last, on the finished object; from here on the property setters refuse.
        m->readOnly_ = true;
        return m;
    }();
    return material;
}

}  // namespace engine
