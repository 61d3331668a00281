#pragma once
// A 64-bit integer kept as a difference with a random word of its own, with conversions,
// steps and equality but no arithmetic operators. Immutable.
// The masking is obfuscation against casual memory scanning, not security.

#include <cstdint>
#include <limits>

#include "foundation/ConcurrentRandom.h"
#include "foundation/MemeoyEnUtils.h"
#include "foundation/ProtectedValue.h"

class Enlong : public ProtectedValue<Enlong, int64_t>,
               public ProtectedEquality<Enlong, int64_t>,
               public ImmutableSteps<Enlong, int64_t> {
public:
    // Bounds of the random words (exclusive); the lower one is the negative of the upper.
    static constexpr int64_t LongMaxNum = std::numeric_limits<int64_t>::max();
    static constexpr int64_t LongMinNum = -LongMaxNum;

    Enlong() : Enlong(int64_t{0}) {}
    template <protect::ImplicitNumeric<int64_t> T>
    Enlong(T value) {
        ClassState& c = Class();
        const auto v = static_cast<int64_t>(value);
        m_mask_layer = NextRandLong(c.rand);
        m_mask = NextRandLong(c.rand);
        m_meditor = protect::Sub(v, m_mask);
        m_long = m_meditor ^ c.mask[0] ^ m_mask_layer;
    }

    operator int64_t() const noexcept { return protect::Add(m_meditor, m_mask); }

private:
    friend struct ProtectedWordsPeer;

    // A non-negative number below LongMaxNum.
    static int64_t NextRandLong(ConcurrentRandom& rand) noexcept { return MemeoyEnUtils::NextLong(rand, LongMaxNum); }

    struct ClassState {
        ConcurrentRandom rand;
        int64_t mask[2];  // mask[1] is drawn but plays no part
        ClassState() {
            mask[0] = NextRandLong(rand);
            mask[1] = NextRandLong(rand);
        }
    };
    static ClassState& Class() {
        static ClassState state;
        return state;
    }

    int64_t m_mask;
    int64_t m_mask_layer;
    int64_t m_meditor;  // value - m_mask (wrapping): the word that is read
    int64_t m_long;     // m_meditor XOR mask[0] XOR m_mask_layer: the second encoding
};
