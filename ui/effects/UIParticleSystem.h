#pragma once
// Draws the particle system on the same object inside the UI, as a maskable UI graphic: it
// switches the system's own renderer off, advances the simulation itself by the unscaled
// frame time (only while the application plays), and builds one textured, coloured quad
// per live particle, with texture-sheet animation frames. The particle count is capped at
// maxParticleCount when it initialises; it re-initialises when its material, the
// material's main texture or its shader changes.
//
// Frame order: with fixedTime the simulation steps in the late update, otherwise in the
// update; either way the quads are rebuilt in that frame's UI rebuild.

#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/particles/Particle.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleSystemRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Material.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiVertex.h"

class UIParticleSystem : public engine::Graphic {
  public:
    static constexpr const char* kMainTex = "_MainTex";

    UIParticleSystem() = default;
    // Copies the settings and the graphic's; the copy finds its own particle system.
    UIParticleSystem(const UIParticleSystem& other);
    ENGINE_CLONEABLE(UIParticleSystem)

    // true: simulate in the late update; false: in the update.
    bool fixedTime = true;
    // Upper bound put on the system's maximum particle count (negative counts as 0).
    int maxParticleCount = 15;

    // currentTexture (the white texture while there is none).
    std::shared_ptr<engine::Texture> MainTexture() const override;

    // ---- Read-back for tools and tests.
    const std::shared_ptr<engine::Material>& CurrentMaterial() const { return currentMaterial; }
    std::size_t ParticleBufferSize() const { return particles.size(); }
    engine::ParticleSystem* GetParticleSystem() const { return pSystem.Get(); }

  protected:
    // Finds the particle system and sets everything up; false when the object has none.
    bool Initialize();

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void PopulateMesh(engine::MeshBuilder& builder) override;

  private:
    // Simulate, mark for rebuild, re-initialise on a texture or shader change.
    void Advance();
    void Reinitialize();
    // Frames and frame size of the texture sheet as the module now stands; false (and no
    // frames) when the module is off or has no tiles.
    bool ReadTextureSheet();
    // The texture rectangle (x0, y0, x1, y1) of a particle's sheet frame.
    engine::Vector4 SheetRect(const engine::Particle& particle) const;

    engine::Transform* _transform = nullptr;
    engine::Handle<engine::ParticleSystem> pSystem;
    std::vector<engine::Particle> particles;
    engine::UiVertex _quad[4];
    engine::Vector4 imageUV{0, 0, 0, 0};
    int textureSheetAnimationFrames = 0;
    engine::Vector2 textureSheetAnimationFrameSize{0, 0};
    engine::Handle<engine::ParticleSystemRenderer> pRenderer;
    std::shared_ptr<engine::Material> currentMaterial;
    std::shared_ptr<engine::Texture> currentTexture;
    // The main texture the material had when it was taken (null when none): compared in
    // each step, so that a material without one does not count as changed every frame.
    std::shared_ptr<engine::Texture> materialTexture_;
};
