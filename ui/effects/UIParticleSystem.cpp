/*
 * Turns the live particles of a ParticleSystem into UI quads. Initialize binds the system, caps
 * it, silences its renderer and sizes the particle buffer; the update callbacks then step the
 * simulation through Advance and mark the graphic dirty, and PopulateMesh reads the particles back
 * and builds the quads. The cached material, texture and shader are compared with the current ones
 * along the way, and a difference leads to Reinitialize, which drops the system handle and runs
 * the setup again.
 */
#include "ui/effects/UIParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "platform/core/Checked.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/io/AppFacts.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

using engine::ParticleSheetAnimation;
using engine::ParticleSystem;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

constexpr float kDegreesToRadians = -0.017453292f;  // clockwise degrees to radians
constexpr float kQuarterTurn = 1.5707964f;

// The remainder of a by b in 0..b-1 (b > 0), so that a negative row index cannot pick a
// tile outside the sheet.
int Wrap(long long a, int b) {
    // C++ remainders take the sign of a: for -3 and 8 the remainder is -3, and adding b gives 5.
    const long long r = a % b;
    return static_cast<int>(r < 0 ? r + b : r);
}

}  // namespace

// The handles and _transform stay null and the particle buffer empty, so the copy's first
// Initialize goes through the full setup instead of sharing the original's system.
UIParticleSystem::UIParticleSystem(const UIParticleSystem& other)
    : Graphic(other), fixedTime(other.fixedTime), maxParticleCount(other.maxParticleCount) {}

std::shared_ptr<engine::Texture> UIParticleSystem::MainTexture() const {
    return currentTexture ? currentTexture : engine::Texture::White();
}

bool UIParticleSystem::Initialize() {
    if (!_transform) _transform = &Transform();
    // This block runs only while no system is bound: on the first call and after Reinitialize.
    // What follows it runs on each successful call.
    if (!pSystem) {
        ParticleSystem* system = Owner().GetComponent<ParticleSystem>();
        if (!system) return false;
        pSystem = engine::MakeHandle(system);
        ParticleSystem::MainModule& main = system->Main();
        const int cap = maxParticleCount > 0 ? maxParticleCount : 0;
        // The cap only lowers the limit: with maxParticleCount 15, a system set to 1000 drops to
        // 15 and one set to 10 keeps 10. It is written to the system itself and must come before
        // the buffer is sized from it below.
        if (main.maxParticles > cap) main.maxParticles = cap;
        if (auto* renderer = Owner().GetComponent<engine::ParticleSystemRenderer>()) {
            pRenderer = engine::MakeHandle(renderer);
            renderer->SetMaterial(nullptr);
            renderer->SetEnabled(false);
        }
        currentMaterial = GetMaterial();
        materialTexture_ = currentMaterial ? currentMaterial->MainTexture() : nullptr;
        // A material without this property leaves currentTexture as it was; one that has the
        // property but no texture draws white.
        if (currentMaterial && currentMaterial->HasProperty(kMainTex))
            currentTexture = materialTexture_ ? materialTexture_ : engine::Texture::White();
        SetMaterial(currentMaterial);
        main.scalingMode = engine::ParticleScalingMode::Hierarchy;
        // Emptied so that the resize below follows the limit of the newly bound system.
        particles.clear();
    }
    if (particles.empty())
        particles.resize(static_cast<std::size_t>(std::max(0, pSystem->Main().maxParticles)));
    imageUV = {0, 0, 1, 1};
    ReadTextureSheet();
    return true;
}

bool UIParticleSystem::ReadTextureSheet() {
    textureSheetAnimationFrames = 0;
    textureSheetAnimationFrameSize = {0, 0};
    ParticleSystem* system = pSystem.Get();
    if (!system) return false;
    const ParticleSystem::TextureSheetAnimationModule& sheet = system->TextureSheetAnimation();
    // A sheet without tiles has no frames to pick: it counts as off.
    if (!sheet.enabled || sheet.numTilesX <= 0 || sheet.numTilesY <= 0) return false;
    // Multiplied as long long because two large tile counts can overflow an int: 50000 by 50000 is
    // 2.5 billion, which is held at the int maximum.
    textureSheetAnimationFrames = static_cast<int>(std::min<long long>(
        static_cast<long long>(sheet.numTilesX) * sheet.numTilesY, std::numeric_limits<int>::max()));
    textureSheetAnimationFrameSize = {1.0f / static_cast<float>(sheet.numTilesX),
                                      1.0f / static_cast<float>(sheet.numTilesY)};
    return true;
}

void UIParticleSystem::OnCreate() {
    Graphic::OnCreate();
    if (!Initialize()) SetEnabled(false);
    SetRaycastTarget(false);
}

void UIParticleSystem::OnUpdate() {
    if (!fixedTime && engine::AppFacts::IsPlaying()) Advance();
}

void UIParticleSystem::OnLateUpdate() {
    // Outside play nothing is simulated, but the graphic is still rebuilt each late update from
    // the system's present state.
    if (!engine::AppFacts::IsPlaying())
        SetAllDirty();
    else if (fixedTime)
        Advance();
    // Catches a material that was swapped for another, in both time modes and outside play too;
    // Advance looks only at the main texture and the shader.
    if (GetMaterial() != currentMaterial) Reinitialize();
}

void UIParticleSystem::Advance() {
    ParticleSystem* system = pSystem.Get();
    if (!system) return;
    system->Simulate(engine::Time::UnscaledDeltaTime(), false, false, true);
    SetAllDirty();
    const std::shared_ptr<engine::Material> material = GetMaterial();
    if ((currentMaterial && currentMaterial->MainTexture() != materialTexture_) ||
        (material && currentMaterial && material->GetShader() != currentMaterial->GetShader()))
        Reinitialize();
}

void UIParticleSystem::Reinitialize() {
    // Without this Initialize would skip its setup block and keep the old material and texture.
    pSystem = nullptr;
    Initialize();
}

// Call only after ReadTextureSheet has returned true: the frame count is the divisor in Wrap, and
// the handle is used without a check.
Vector4 UIParticleSystem::SheetRect(const engine::Particle& particle) const {
    const ParticleSystem::TextureSheetAnimationModule& sheet = pSystem->TextureSheetAnimation();
    // A particle without a lifetime counts as at the end of its life (no division by 0).
    const float left =
        particle.startLifetime > 0 ? particle.remainingLifetime / particle.startLifetime : 0.0f;
    const float lifeFraction = 1 - left;
    const engine::CurveOrConstant& overTime = sheet.frameOverTime;
    float progress;
    // The minimum curve wins over the single curve, and a constant counts only when there is
    // neither. For a particle with 2 of 5 seconds left, left is 0.4 and lifeFraction 0.6; a
    // constant of 1 then also gives 0.6, while 0.2 gives -0.2.
    if (const engine::Curve* min = overTime.CurveMin())
        progress = min->Evaluate(lifeFraction);
    else if (const engine::Curve* curve = overTime.GetCurve())
        progress = curve->Evaluate(lifeFraction);
    else if (overTime.Constant() > 0)
        progress = overTime.Constant() - left;
    else
        progress = lifeFraction;
    progress *= static_cast<float>(sheet.cycleCount);
    // Keeps the fraction within the current cycle: 0.6 over 3 cycles is 1.8 and becomes 0.8, and
    // -0.2 becomes 0.8 as well. A value of exactly 1 starts again at 0.
    progress -= std::floor(progress);
    progress = std::clamp(progress, 0.0f, 1.0f);

    const int tilesX = sheet.numTilesX;
    long long rawFrame = 0;
    // On a sheet of 4 by 2 tiles, progress 0.8 gives frame floor(6.4) = 6 for the whole sheet,
    // which is column 2 of row 1. In single-row mode with rowIndex 1 it gives 3 + 4 = 7. Another
    // mode stays at frame 0.
    if (sheet.animation == ParticleSheetAnimation::WholeSheet)
        rawFrame = engine::SaturatingCast<int>(
            std::floor(progress * static_cast<float>(textureSheetAnimationFrames)));
    else if (sheet.animation == ParticleSheetAnimation::SingleRow)
        rawFrame = engine::SaturatingCast<int>(std::floor(progress * static_cast<float>(tilesX))) +
                   static_cast<long long>(sheet.rowIndex) * tilesX;
    const int frame = Wrap(rawFrame, textureSheetAnimationFrames);

    const float x0 = textureSheetAnimationFrameSize.x * static_cast<float>(frame % tilesX);
    const float y0 = textureSheetAnimationFrameSize.y * static_cast<float>(frame / tilesX);
    return {x0, y0, x0 + textureSheetAnimationFrameSize.x, y0 + textureSheetAnimationFrameSize.y};
}

void UIParticleSystem::PopulateMesh(engine::MeshBuilder& builder) {
    // Cleared before the checks, so that each early return leaves an empty mesh and not the last
    // frame's quads.
    builder.Clear();
    if (!Owner().ActiveInHierarchy()) return;
    ParticleSystem* system = pSystem.Get();
    if (!system || !_transform) return;
    const int count = system->GetParticles(std::span<engine::Particle>(particles));
    if (count == 0) return;

    const ParticleSystem::MainModule& main = system->Main();
    // Any space but Local is treated as world space, whose positions must be brought into the
    // rectangle's own coordinates, where the vertices live.
    const bool worldSpace = main.simulationSpace != engine::ParticleSimulationSpace::Local;
    const bool shapeScaling = main.scalingMode == engine::ParticleScalingMode::Shape;
    const engine::Canvas* canvas = GetCanvas();
    const float scaleFactor = canvas ? canvas->ScaleFactor() : 1.0f;
    // Read again for each mesh, so a change to the sheet module shows without a new Initialize.
    const bool sheet = ReadTextureSheet();

    for (int i = 0; i < count; ++i) {
        const engine::Particle& particle = particles[static_cast<std::size_t>(i)];
        Vector3 position = particle.position;
        if (worldSpace && !engine::UiRect::WorldToLocal(*_transform, particle.position, position))
            continue;  // the rect is collapsed: nothing of it can be seen
        Vector2 p{position.x, position.y};
        const float angle = particle.rotation * kDegreesToRadians;
        const engine::Color32 color = particle.CurrentColor();
        const float half = particle.CurrentSize() * 0.5f;
        // Initialize sets Hierarchy, so this applies only when the mode is changed to Shape
        // afterwards. At a canvas scale of 2, a position of 100 becomes 50.
        if (shapeScaling) p = p / scaleFactor;

        const Vector4 uv = sheet ? SheetRect(particle) : imageUV;
        // Same corner order as the positions below: low x and low y, low x and high y, both high,
        // high x and low y. Changing one order alone would twist the texture.
        const Vector2 corners[4] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
        for (int k = 0; k < 4; ++k) {
            _quad[k] = engine::UiVertex::Default();
            _quad[k].color = color;
            _quad[k].uv0 = {corners[k].x, corners[k].y, 0, 0};
        }
        if (angle == 0) {
            _quad[0].position = {p.x - half, p.y - half, 0};
            _quad[1].position = {p.x - half, p.y + half, 0};
            _quad[2].position = {p.x + half, p.y + half, 0};
            _quad[3].position = {p.x + half, p.y - half, 0};
        } else {
            // r is half the width along the turned x axis and u half the height a quarter turn
            // further on. A rotation of 90 gives r = (0, -half) and u = (half, 0), so the lower
            // left corner lands at the upper left: a clockwise turn.
            const Vector2 r = Vector2{std::cos(angle), std::sin(angle)} * half;
            const Vector2 u = Vector2{std::cos(angle + kQuarterTurn), std::sin(angle + kQuarterTurn)} * half;
            const Vector2 corner[4] = {p - r - u, p - r + u, p + r + u, p + r - u};
            for (int k = 0; k < 4; ++k) _quad[k].position = {corner[k].x, corner[k].y, 0};
        }
        builder.AddQuad(_quad);
    }
}
