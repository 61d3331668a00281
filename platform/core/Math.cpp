#include "platform/core/Math.h"

#include <algorithm>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;

// One angle in degrees into 0..360 (360 excluded; tiny negatives that round to 360 give 0).
float Wrap360(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360.0;
    const float f = static_cast<float>(d);
    return f >= 360.0f ? 0.0f : f;
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    const double hx = degrees.x * kDegToRad / 2, hy = degrees.y * kDegToRad / 2,
                 hz = degrees.z * kDegToRad / 2;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz, expanded in double.
    const double x = cy * sx * cz + sy * cx * sz;
    const double y = sy * cx * cz - cy * sx * sz;
    const double z = cy * cx * sz - sy * sx * cz;
    const double w = cy * cx * cz + sy * sx * sz;
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
}

Vector3 Quaternion::EulerAngles() const {
    const double qx = x, qy = y, qz = z, qw = w;
    const double norm = qx * qx + qy * qy + qz * qz + qw * qw;
    if (!(norm > 0) || !std::isfinite(norm)) return Vector3::Zero();
    const double s = 2.0 / norm;  // tolerates a rotation that is not quite unit length
    // Matrix elements of R = Ry * Rx * Rz that the angles come from.
    const double m00 = 1 - s * (qy * qy + qz * qz);
    const double m02 = s * (qx * qz + qw * qy);
    const double m10 = s * (qx * qy + qw * qz);
    const double m11 = 1 - s * (qx * qx + qz * qz);
    const double m12 = s * (qy * qz - qw * qx);
    const double m20 = s * (qx * qz - qw * qy);
    const double m22 = 1 - s * (qx * qx + qy * qy);
    const double sinX = std::clamp(-m12, -1.0, 1.0);
    double ax, ay, az;
    if (std::fabs(sinX) > 0.9999995) {
        ax = sinX > 0 ? kPi / 2 : -kPi / 2;
        ay = std::atan2(-m20, m00);
        az = 0;
    } else {
        ax = std::asin(sinX);
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    }
    return {Wrap360(ax * kRadToDeg), Wrap360(ay * kRadToDeg), Wrap360(az * kRadToDeg)};
}

}  // namespace engine
