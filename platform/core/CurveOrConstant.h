#pragma once
// A setting that is either a constant or a curve over time, or lies between two constants
// or two curves by a blend factor (particle settings such as a texture sheet's frame over
// time use it).

#include <optional>

#include "platform/core/Curve.h"

namespace engine {

class CurveOrConstant {
  public:
    enum class Mode { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };

    // The constant 0.
    CurveOrConstant() = default;
    static CurveOrConstant FromConstant(float value);
    static CurveOrConstant FromCurve(engine::Curve curve, float multiplier = 1);
    static CurveOrConstant BetweenCurves(engine::Curve min, engine::Curve max, float multiplier = 1);
    static CurveOrConstant BetweenConstants(float min, float max);

    Mode GetMode() const { return mode_; }
    // The constant (the upper one between two constants); 0 in the curve modes.
    float Constant() const { return constantMax_; }
    // The lower constant between two constants; 0 otherwise.
    float ConstantMin() const { return constantMin_; }
    // The curve (the upper one between two curves); null in the constant modes.
    const engine::Curve* GetCurve() const { return curveMax_ ? &*curveMax_ : nullptr; }
    // The lower curve between two curves; null otherwise.
    const engine::Curve* CurveMin() const { return curveMin_ ? &*curveMin_ : nullptr; }
    // Scales the curve values (curve modes); 1 by default.
    float CurveMultiplier() const { return multiplier_; }

    // The value at a time (read by the curve modes) and a blend (read by the two-value
    // modes: 0 the lower, 1 the upper, linear and unclamped in between).
    float Evaluate(float time, float blend = 0) const;

  private:
    Mode mode_ = Mode::Constant;
    float constantMin_ = 0;
    float constantMax_ = 0;
    std::optional<engine::Curve> curveMin_;
    std::optional<engine::Curve> curveMax_;
    float multiplier_ = 1;
};

}  // namespace engine
