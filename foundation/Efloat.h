#pragma once
// A float that never lies in memory in plain form. Immutable; no arithmetic operators
// (arithmetic goes through the plain value). Every value reads back bit for bit (NaN reads NaN).
// The masking is obfuscation against casual memory scanning, not security.

#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/ConcurrentRandom.h"
#include "foundation/MemeoyEnUtils.h"
#include "foundation/ProtectedValue.h"

class Efloat : public ProtectedValue<Efloat, float>, public ImmutableSteps<Efloat, float> {
public:
    Efloat() : Efloat(0.0f) {}
    template <protect::ImplicitNumeric<float> T>
    Efloat(T value) {
        ClassState& c = Class();
        const auto v = static_cast<float>(value);
        const double offset = c.mask[0];
        m_mask = kP;
        // Negative zero plus the offset would come back as +0; one step below the offset
        // reads back as a negative value far below the smallest float, which rounds to -0.
        m_meditor = v == 0.0f && std::signbit(v) ? std::nextafter(offset, -std::numeric_limits<double>::infinity())
                                                 : static_cast<double>(v) * kF + offset;
        m_float = m_meditor * m_mask;
    }

    operator float() const noexcept {
        return static_cast<float>((m_meditor - static_cast<double>(Class().mask[0])) /
                                  (static_cast<double>(m_mask) + static_cast<double>(kQ)));
    }

private:
    friend struct ProtectedWordsPeer;

    // The scale factor F = P + Q, a power of two. Computing in double with F = 2^110 keeps
    // every float exact: a float times F has no bit below 2^-39, so adding an offset below
    // 2^10 fits the 53 bits of a double, and for larger values the rounding stays far below
    // the float's precision.
    static constexpr float kP = 0x1.8p109f;  // 3 * 2^108, kept in every object
    static constexpr float kQ = 0x1p108f;    // the rest, known only to the reading code
    static constexpr double kF = static_cast<double>(kP) + static_cast<double>(kQ);
    static_assert(kF == 0x1p110 && kP + kQ == 0x1p110f);

    struct ClassState {
        ConcurrentRandom rand;
        float mask[2];  // mask[1] is drawn but plays no part
        ClassState() {
            mask[0] = static_cast<float>(MemeoyEnUtils::Next(rand, -1000, 1000));  // whole offset
            mask[1] = static_cast<float>(MemeoyEnUtils::NextDouble(rand));
        }
    };
    static ClassState& Class() {
        static ClassState state;
        return state;
    }

    float m_mask;      // P
    double m_meditor;  // value * F + mask[0]: the word that is read
    double m_float;    // m_meditor * m_mask: the second encoding
};
