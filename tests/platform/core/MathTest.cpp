#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Math.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

void ExpectNearVector(Vector3 a, Vector3 b, float tolerance, const char* what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

// The same rotation: q and -q both qualify.
void ExpectSameRotation(Quaternion a, Quaternion b) {
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-5f);
}

}  // namespace

TEST(EulerAnglesTest, SingleAxisRoundTripsReadBackInZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 back;
    };
    const Case cases[] = {
        {{30, 0, 0}, {30, 0, 0}},   {{0, 45, 0}, {0, 45, 0}},   {{0, 0, 120}, {0, 0, 120}},
        {{-30, 0, 0}, {330, 0, 0}}, {{0, -90, 0}, {0, 270, 0}}, {{0, 0, -45}, {0, 0, 315}},
        {{0, 0, 400}, {0, 0, 40}},  {{0, 200, 0}, {0, 200, 0}}, {{0, 0, 360}, {0, 0, 0}},
        {{0, 0, 180}, {0, 0, 180}}, {{80, 0, 0}, {80, 0, 0}},   {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 back = Quaternion::Euler(c.in).EulerAngles();
        ExpectNearVector(back, c.back, 2e-3f, "read back");
        for (float v : {back.x, back.y, back.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
    }
    // Beyond 90 about x the other triple is read back (x in -90..90); it is the same rotation.
    const Vector3 back = Quaternion::Euler({120, 0, 0}).EulerAngles();
    ExpectNearVector(back, {60, 180, 180}, 2e-3f, "x past 90");
}

TEST(EulerAnglesTest, AxisOrderIsZThenXThenY) {
    const Vector3 angles{30, 50, 70};
    const Quaternion composed =
        Quaternion::Euler({0, 50, 0}) * Quaternion::Euler({30, 0, 0}) * Quaternion::Euler({0, 0, 70});
    ExpectSameRotation(Quaternion::Euler(angles), composed);
    ExpectNearVector(Quaternion::Euler(angles).EulerAngles(), angles, 2e-3f, "three axes");
    // The z rotation matches the 2D helper.
    ExpectSameRotation(Quaternion::Euler({0, 0, 33}), Quaternion::AngleZ(33));
    // A point on x: turned 90 about z it lies on y, then 90 about x it lies on z.
    const Vector3 p = Quaternion::Euler({90, 0, 90}) * Vector3{1, 0, 0};
    ExpectNearVector(p, {0, 0, 1}, 1e-5f, "z first, then x");
}

TEST(EulerAnglesTest, GimbalLockAndDegenerateRotations) {
    // At x = 90 only y - z is defined: z reads 0 and y takes the turn.
    const Quaternion locked = Quaternion::Euler({90, 40, 10});
    const Vector3 back = locked.EulerAngles();
    ExpectNearVector(back, {90, 30, 0}, 2e-2f, "gimbal");
    ExpectSameRotation(Quaternion::Euler(back), locked);
    // A zero quaternion has no rotation to read.
    EXPECT_EQ((Quaternion{0, 0, 0, 0}.EulerAngles()), Vector3::Zero());
}
