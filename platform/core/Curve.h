#pragma once
// A curve of keyed values for animation: keys (time, value, in and out tangents) sorted by
// time and evaluated with cubic Hermite segments, so tweens and particle settings can shape
// a 0..1 progress.
//
// Evaluation contract:
// - No keys: 0. One key: its value at every time.
// - Before the first key the first key's value, after the last key the last key's value
//   (clamped ends: a tween that steps past 1 gets the end value, not an extrapolation).
// - Between two keys the segment uses the left key's out tangent and the right key's in
//   tangent (slopes in value per unit of time); with overshooting tangents the value may
//   leave the keys' range, on purpose.
// - A non-finite tangent on either side of a segment makes it a step: it holds the left
//   key's value until the right key's time.
// - NaN time evaluates to the first key's value.

#include <cstddef>
#include <vector>

namespace engine {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    friend constexpr bool operator==(const CurveKey&, const CurveKey&) = default;
};

class Curve {
  public:
    Curve() = default;
    // Keys in any order; they are sorted by time (keys of equal time keep their order).
    explicit Curve(std::vector<CurveKey> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd): both tangents are
    // the slope. Equal times give one key of valueEnd.
    static Curve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;

    const std::vector<CurveKey>& Keys() const { return keys_; }
    std::size_t KeyCount() const { return keys_.size(); }
    // Inserts the key at its place by time (after keys of the same time); returns its index.
    std::size_t AddKey(CurveKey key);

    friend bool operator==(const Curve&, const Curve&) = default;

  private:
    std::vector<CurveKey> keys_;
};

}  // namespace engine
