/*
 * Takes a value that is a constant, a curve or a range between two of either, and checks what each
 * mode evaluates to and which parts it exposes.
 */
#include <gtest/gtest.h>

#include "platform/core/CurveOrConstant.h"

using engine::Curve;
using engine::CurveOrConstant;

TEST(CurveOrConstantTest, EachModeEvaluatesAndExposesItsParts) {
    const CurveOrConstant none;
    EXPECT_EQ(none.GetMode(), CurveOrConstant::Mode::Constant);
    EXPECT_EQ(none.Evaluate(0.5f), 0.0f);

    const auto constant = CurveOrConstant::FromConstant(3);
    // A constant ignores both the time and the blend factor.
    EXPECT_EQ(constant.Evaluate(0.9f, 1), 3.0f);
    EXPECT_EQ(constant.Constant(), 3.0f);
    EXPECT_EQ(constant.GetCurve(), nullptr);
    EXPECT_EQ(constant.CurveMin(), nullptr);

    // The last argument scales the curve: 0.25 on the line gives 0.25 * 2 = 0.5.
    const auto curve = CurveOrConstant::FromCurve(Curve::Linear(0, 0, 1, 1), 2);
    EXPECT_EQ(curve.GetMode(), CurveOrConstant::Mode::Curve);
    ASSERT_NE(curve.GetCurve(), nullptr);
    EXPECT_EQ(curve.CurveMin(), nullptr);
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.5f, 1e-6f);
    EXPECT_EQ(curve.Constant(), 0.0f);

    const auto curves = CurveOrConstant::BetweenCurves(Curve::Linear(0, 0, 1, 0), Curve::Linear(0, 0, 1, 1));
    ASSERT_NE(curves.CurveMin(), nullptr);
    ASSERT_NE(curves.GetCurve(), nullptr);
    EXPECT_NEAR(curves.Evaluate(0.5f, 0), 0.0f, 1e-6f);
    EXPECT_NEAR(curves.Evaluate(0.5f, 1), 0.5f, 1e-6f);
    // Halfway between the flat curve's 0 and the rising curve's 0.5.
    EXPECT_NEAR(curves.Evaluate(0.5f, 0.5f), 0.25f, 1e-6f);

    const auto constants = CurveOrConstant::BetweenConstants(2, 6);
    EXPECT_EQ(constants.GetCurve(), nullptr);
    EXPECT_EQ(constants.ConstantMin(), 2.0f);
    EXPECT_EQ(constants.Constant(), 6.0f);
    // The blend factor alone decides: 2 + (6 - 2) * 0.25 = 3, whatever the time.
    EXPECT_EQ(constants.Evaluate(0.3f, 0.25f), 3.0f);
}
