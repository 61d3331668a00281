#pragma once
// A 64-bit integer that never lies in memory in plain form. Immutable: every operator that
// yields an Elong makes a new one.
// The masking is obfuscation against casual memory scanning, not security.

#include <cstdint>
#include <limits>

#include "foundation/ConcurrentRandom.h"
#include "foundation/MemeoyEnUtils.h"
#include "foundation/ProtectedValue.h"

class Elong : public ProtectedValue<Elong, int64_t>,
              public ProtectedEquality<Elong, int64_t>,
              public ProtectedArithmetic<Elong, int64_t, Elong>,
              public ImmutableSteps<Elong, int64_t> {
  public:
    Elong() : Elong(int64_t{0}) {}
    template <protect::ImplicitNumeric<int64_t> T>
    Elong(T value) {
        Make(static_cast<int64_t>(value));
    }

    operator int64_t() const noexcept { return m_meditor ^ m_mask ^ Class().mask[1]; }

  private:
    friend struct ProtectedWordsPeer;
    static constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    static constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

    // A whole number in [min, max) from the whole 64-bit range of one draw (min when they are
    // equal); every bit of the word is random, unlike a fraction scaled in double.
    static int64_t NextLong(ConcurrentRandom& rand, int64_t min, int64_t max) noexcept {
        const uint64_t range = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
        return static_cast<int64_t>(static_cast<uint64_t>(min) + rand.NextBelow(range));
    }

    struct ClassState {
        ConcurrentRandom rand;
        int64_t mask[2];
        ClassState() {
            const int64_t first = NextLong(rand, 1, kMax);
            mask[0] = first > 0 ? first : 1;  // positive, never 0
            mask[1] = NextLong(rand, kMin, kMax);
        }
    };
    static ClassState& Class() {
        static ClassState state;
        return state;
    }

    void Make(int64_t value) {
        ClassState& c = Class();
        // A full random word only where the value needs more than 32 bits; otherwise a
        // 32-bit word widened with its sign.
        m_mask = value > std::numeric_limits<int32_t>::max() ? NextLong(c.rand, kMin, kMax)
                                                             : static_cast<int64_t>(c.rand.NextInt32());
        m_meditor = value ^ m_mask ^ c.mask[1];
        m_long = m_meditor ^ c.mask[0];
    }

    int64_t m_mask;
    int64_t m_meditor;  // value XOR m_mask XOR mask[1]: the word that is read
    int64_t m_long;     // m_meditor XOR mask[0]: the second encoding
};
