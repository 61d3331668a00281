#pragma once
// A double that never lies in memory in plain form. Immutable: every operator that yields an
// Edouble makes a new one. Every value reads back bit for bit (NaN reads NaN).
// The masking is obfuscation against casual memory scanning, not security.

#include <bit>
#include <cmath>
#include <cstdint>

#include "foundation/ConcurrentRandom.h"
#include "foundation/MemeoyEnUtils.h"
#include "foundation/ProtectedValue.h"

class Edouble : public ProtectedValue<Edouble, double>,
                public ProtectedArithmetic<Edouble, double, Edouble>,
                public ImmutableSteps<Edouble, double> {
public:
    Edouble() : Edouble(0.0) {}
    template <protect::ImplicitNumeric<double> T>
    Edouble(T value) {
        ClassState& c = Class();
        const auto v = static_cast<double>(value);
        // Powers of two only: scaling by them and back is exact for every finite value,
        // denormals included. Where the scaled value would overflow, the factor is 1.
        m_mask = PowerOfTwo(MemeoyEnUtils::Next(c.rand, 1, 9));  // 2 .. 256
        m_meditor = v * m_mask;
        if (std::isinf(m_meditor) && !std::isinf(v)) {
            m_mask = 1.0;
            m_meditor = v;
        }
        m_double = m_meditor * c.mask[1] + c.mask[0];
    }

    // m_meditor / m_mask, computed as a product with the exact reciprocal of the power of
    // two (the same value, NaN payloads included; a division costs four times as long).
    operator double() const noexcept {
        return m_meditor * std::bit_cast<double>(kReciprocalBits - std::bit_cast<uint64_t>(m_mask));
    }

private:
    friend struct ProtectedWordsPeer;

    // 2^k has the bits (1023 + k) << 52, and 2^-k the bits (1023 - k) << 52.
    static constexpr uint64_t kReciprocalBits = uint64_t{2046} << 52;
    static double PowerOfTwo(int32_t k) noexcept { return std::bit_cast<double>(static_cast<uint64_t>(1023 + k) << 52); }

    struct ClassState {
        ConcurrentRandom rand;
        double mask[2];
        ClassState() {
            mask[0] = MemeoyEnUtils::Next(rand, -(1 << 20), 1 << 20);                       // whole offset
            mask[1] = PowerOfTwo(MemeoyEnUtils::Next(rand, 1, 9));               // positive factor
        }
    };
    static ClassState& Class() {
        static ClassState state;
        return state;
    }

    double m_mask;     // the object's scale factor
    double m_meditor;  // value * m_mask: the word that is read
    double m_double;   // m_meditor * mask[1] + mask[0]: the second encoding (may overflow; never read)
};
