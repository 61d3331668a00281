#pragma once
// Material asset: a shader and a bag of named properties (floats, colours, vectors,
// textures). Nothing is drawn here; graphics and tests read the properties back.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/ui/Asset.h"
#include "platform/ui/Shader.h"
#include "platform/ui/Texture.h"

namespace engine {

class Material : public Asset {
public:
    // A material of the shader (which may be null: a material of a missing shader).
    explicit Material(std::shared_ptr<Shader> shader);
    // A new material with the other's shader and properties.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    const std::shared_ptr<Shader>& GetShader() const { return shader_; }

    // Getters of unset properties give 0, transparent black, zero or null. On a read-only
    // material every setter is refused: one error on the engine log, nothing changes.
    void SetFloat(const std::string& property, float value);
    float GetFloat(std::string_view property) const;
    void SetColor(const std::string& property, Color value);
    Color GetColor(std::string_view property) const;
    void SetVector(const std::string& property, Vector4 value);
    Vector4 GetVector(std::string_view property) const;
    void SetTexture(const std::string& property, std::shared_ptr<Texture> value);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    // Declared by the shader or set on this material.
    bool HasProperty(std::string_view property) const;

    // The "_MainTex" texture.
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    // Shared materials that nobody may change (the default UI material) are read-only. A
    // copy of a read-only material is writable.
    bool IsReadOnly() const { return readOnly_; }

    // The toolkit's default UI material (shader "UI/Default"), shared by every graphic that
    // has no material of its own; read-only (a graphic changes a copy: see
    // Graphic::EditableMaterial).
    static const std::shared_ptr<Material>& DefaultUi();

private:
    // False (and one engine-log error) when the material is read-only.
    bool AllowWrite(const char* setter, const std::string& property) const;

    bool readOnly_ = false;
    std::shared_ptr<Shader> shader_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

}  // namespace engine
