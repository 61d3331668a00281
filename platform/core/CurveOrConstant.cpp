#include "platform/core/CurveOrConstant.h"

namespace engine {

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

CurveOrConstant CurveOrConstant::FromConstant(float value) {
    CurveOrConstant c;
    c.constantMax_ = value;
    return c;
}

CurveOrConstant CurveOrConstant::FromCurve(engine::Curve curve, float multiplier) {
    CurveOrConstant c;
    c.mode_ = Mode::Curve;
    c.curveMax_ = std::move(curve);
    c.multiplier_ = multiplier;
    return c;
}

CurveOrConstant CurveOrConstant::BetweenCurves(engine::Curve min, engine::Curve max, float multiplier) {
    CurveOrConstant c;
    c.mode_ = Mode::TwoCurves;
    c.curveMin_ = std::move(min);
    c.curveMax_ = std::move(max);
    c.multiplier_ = multiplier;
    return c;
}

CurveOrConstant CurveOrConstant::BetweenConstants(float min, float max) {
    CurveOrConstant c;
    c.mode_ = Mode::TwoConstants;
    c.constantMin_ = min;
    c.constantMax_ = max;
    return c;
}

float CurveOrConstant::Evaluate(float time, float blend) const {
    switch (mode_) {
        case Mode::Constant:
            return constantMax_;
        case Mode::TwoConstants:
            return Lerp(constantMin_, constantMax_, blend);
        case Mode::Curve:
            return curveMax_->Evaluate(time) * multiplier_;
        case Mode::TwoCurves:
            return Lerp(curveMin_->Evaluate(time), curveMax_->Evaluate(time), blend) * multiplier_;
    }
    return constantMax_;
}

}  // namespace engine
