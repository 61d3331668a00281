#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Curve.h"

using engine::Curve;
using engine::CurveKey;

TEST(CurveTest, EmptyAndSingleKeyCurves) {
    EXPECT_EQ(Curve().Evaluate(0.5f), 0.0f);
    const Curve one({CurveKey{2, 7, 5, 5}});
    for (float t : {-1.0f, 2.0f, 9.0f}) EXPECT_EQ(one.Evaluate(t), 7.0f) << t;
}

TEST(CurveTest, LinearHelperAtKeysBetweenAndPastBothEnds) {
    const Curve c = Curve::Linear(0, 0, 1, 1);
    ASSERT_EQ(c.KeyCount(), 2u);
    EXPECT_EQ(c.Keys()[0], (CurveKey{0, 0, 1, 1}));
    struct Case {
        float time, value;
    };
    const Case cases[] = {{0, 0},
                          {0.25f, 0.25f},
                          {0.5f, 0.5f},
                          {0.75f, 0.75f},
                          {1, 1},
                          // Clamped ends: the first and last key's values.
                          {-0.5f, 0},
                          {1.0625f, 1},
                          {40, 1}};
    for (const Case& k : cases) EXPECT_NEAR(c.Evaluate(k.time), k.value, 1e-6f) << k.time;

    const Curve down = Curve::Linear(2, 10, 4, 0);
    EXPECT_NEAR(down.Evaluate(3), 5, 1e-5f);
    EXPECT_EQ(down.Keys()[1].inTangent, -5.0f);
    EXPECT_EQ(Curve::Linear(1, 3, 1, 4).KeyCount(), 1u);  // equal times: no division by zero
    EXPECT_EQ(Curve::Linear(1, 3, 1, 4).Evaluate(1), 4.0f);
}

TEST(CurveTest, HermiteSegmentsUseOutThenInTangents) {
    // Flat tangents: the smoothstep 3t^2 - 2t^3.
    const Curve ease({CurveKey{0, 0, 0, 0}, CurveKey{1, 1, 0, 0}});
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    // Steep tangents overshoot past 1 between the keys; that is the curve's value.
    const Curve overshoot({CurveKey{0, 0, 0, 0}, CurveKey{1, 1, -4, 0}});
    EXPECT_GT(overshoot.Evaluate(0.75f), 1.0f);
    EXPECT_EQ(overshoot.Evaluate(1.5f), 1.0f);
    // Three keys: each segment on its own, the key time of the middle key exact.
    const Curve three({CurveKey{0, 0, 2, 2}, CurveKey{0.5f, 1, 0, 0}, CurveKey{1, 0, -2, -2}});
    EXPECT_EQ(three.Evaluate(0.5f), 1.0f);
    EXPECT_NEAR(three.Evaluate(0.25f), three.Evaluate(0.75f), 1e-6f);  // symmetric
    // Segment length scales the tangents: a line of slope 1 over 0..4.
    const Curve longLine({CurveKey{0, 0, 1, 1}, CurveKey{4, 4, 1, 1}});
    EXPECT_NEAR(longLine.Evaluate(1), 1, 1e-6f);
}

TEST(CurveTest, KeysAreSortedByTimeAndAddKeyInsertsInPlace) {
    Curve c({CurveKey{1, 10, 0, 0}, CurveKey{0, 0, 0, 0}});
    EXPECT_EQ(c.Keys()[0].time, 0.0f);
    EXPECT_EQ(c.AddKey(CurveKey{0.5f, 5, 0, 0}), 1u);
    EXPECT_EQ(c.AddKey(CurveKey{2, 20, 0, 0}), 3u);
    EXPECT_EQ(c.Evaluate(0.5f), 5.0f);
    EXPECT_EQ(c.Evaluate(3), 20.0f);
}

TEST(CurveTest, NonFiniteTangentsStepAndNaNTimeGivesTheFirstValue) {
    const float inf = std::numeric_limits<float>::infinity();
    const Curve step({CurveKey{0, 2, 0, inf}, CurveKey{1, 8, 0, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 2.0f);
    EXPECT_EQ(step.Evaluate(1), 8.0f);
    EXPECT_EQ(Curve::Linear(0, 3, 1, 4).Evaluate(std::numeric_limits<float>::quiet_NaN()), 3.0f);
}
