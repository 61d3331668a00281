#include "platform/core/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

Curve Curve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return Curve({CurveKey{timeEnd, valueEnd, 0, 0}});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return Curve({CurveKey{timeStart, valueStart, slope, slope}, CurveKey{timeEnd, valueEnd, slope, slope}});
}

std::size_t Curve::AddKey(CurveKey key) {
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                     [](float t, const CurveKey& k) { return t < k.time; });
    const auto inserted = keys_.insert(at, key);
    return static_cast<std::size_t>(inserted - keys_.begin());
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (!(time > keys_.front().time)) return keys_.front().value;  // also NaN
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key after time; the segment runs from the key before it.
    const auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& k0 = *(right - 1);
    const CurveKey& k1 = *right;
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    // Computed in double so that keys far apart in time keep their precision.
    const double dt = static_cast<double>(k1.time) - k0.time;
    const double t = (time - k0.time) / dt;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double h00 = 2 * t3 - 3 * t2 + 1;
    const double h10 = t3 - 2 * t2 + t;
    const double h01 = -2 * t3 + 3 * t2;
    const double h11 = t3 - t2;
    return static_cast<float>(h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value +
                              h11 * dt * k1.inTangent);
}

}  // namespace engine
