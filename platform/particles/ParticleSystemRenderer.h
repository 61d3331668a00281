#pragma once
// The particle system's own world-space renderer: the material it draws its particles with
// and whether it draws. Code that draws the particles another way (in the UI) switches it off.

#include "platform/ui/Renderer.h"

namespace engine {

class ParticleSystemRenderer : public Renderer {
  public:
    ParticleSystemRenderer() = default;
    ParticleSystemRenderer(const ParticleSystemRenderer&) = default;
    ENGINE_CLONEABLE(ParticleSystemRenderer)
};

}  // namespace engine
