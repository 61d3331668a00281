/*
 * Play starts a routine that moves PointY frame by frame, and OnRenderImage hands the current
 * value to the material just before drawing, so the two meet only in that field. The routine ends
 * by disabling the component, so with EnablePlay set the next enable starts a fresh play.
 */
#include "ui/effects/EyeBlinkEffect.h"

#include "platform/core/Time.h"

EyeBlinkEffect::EyeBlinkEffect(const EyeBlinkEffect& other)
    : Cloneable(other),
      _Material(other._Material),
      WaveScale(other.WaveScale),
      LineWidth(other.LineWidth),
      PointY(other.PointY),
      EnablePlay(other.EnablePlay),
      DurationTime(other.DurationTime),
      AniCur(other.AniCur),
      AniValue(other.AniValue) {}

void EyeBlinkEffect::Play() {
    if (_Material) {
        _Material->SetFloat(kLineWidth, LineWidth);
        _Material->SetFloat(kWaveScale, WaveScale);
    }
    PointY = AniValue.x;
    // Two routines running together would both write PointY, and the older one would disable the
    // component in the middle of the new play.
    if (doBlinkAniCor) StopRoutine(doBlinkAniCor);
    doBlinkAniCor = StartRoutine(DoBlinkAni());
}

// A running routine reads these fields at each step, so it picks up the new duration, curve and
// range without a restart.
void EyeBlinkEffect::Copy(const EyeBlinkEffect& origin) {
    AniCur = origin.AniCur;
    _Material = origin._Material;
    DurationTime = origin.DurationTime;
    AniValue = origin.AniValue;
}

float EyeBlinkEffect::Factor(float fraction) const {
    static const engine::Curve kLinear = engine::Curve::Linear(0, 0, 1, 1);
    return AniCur ? AniCur->Evaluate(fraction) : kLinear.Evaluate(fraction);
}

engine::Routine EyeBlinkEffect::DoBlinkAni() {
    float elapsed = 0;
    // Runs while the elapsed time is below the duration, so a NaN duration ends it at once.
    while (elapsed < DurationTime) {
        elapsed += engine::Time::DeltaTime();
        // With AniValue (0, 2), a duration of 4 and no curve, an elapsed time of 1 gives 0 + 2 *
        // 0.25 = 0.5.
        PointY = AniValue.x + (AniValue.y - AniValue.x) * Factor(elapsed / DurationTime);
        co_await engine::NextFrame{};
    }
    SetEnabled(false);
}

void EyeBlinkEffect::OnRenderImage(const std::shared_ptr<const engine::Texture>& source,
                                   const std::shared_ptr<engine::RenderTexture>& destination) {
    if (!_Material) {
        engine::RenderTexture::Blit(source, destination);
        return;
    }
    _Material->SetFloat(kPointY, PointY);
    engine::RenderTexture::Blit(source, destination, _Material);
}

void EyeBlinkEffect::OnEnable() {
    if (EnablePlay) Play();
}
