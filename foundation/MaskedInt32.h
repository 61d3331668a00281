#pragma once
// The storage of Eint and ESint: a 32-bit value masked with class-wide masks, beside a second
// encoding that also mixes in a random word of the object. Each type using it (Tag) has its
// own generator and masks.
// The masking is obfuscation against casual memory scanning, not security.

#include <cstdint>
#include <limits>

#include "foundation/ConcurrentRandom.h"
#include "foundation/MemeoyEnUtils.h"

template <class Tag>
class MaskedInt32 {
protected:
    // Words are written here and never change: every new value is a new object.
    explicit MaskedInt32(int32_t value) {
        ClassState& c = Class();
        m_mask = c.rand.NextInt32();
        m_meditor = value ^ c.mask[0];
        m_int = value ^ c.mask[0] ^ m_mask ^ c.mask[1];
    }
    int32_t Read() const noexcept { return m_meditor ^ Class().mask[0]; }

private:
    friend struct ProtectedWordsPeer;

    // Made by the first construction (thread-safe), then fixed for the process.
    struct ClassState {
        ConcurrentRandom rand;
        int32_t mask[2];
        ClassState() {
            mask[0] = MemeoyEnUtils::Next(rand, 1, std::numeric_limits<int32_t>::max());  // positive, never 0
            mask[1] = rand.NextInt32();
        }
    };
    static ClassState& Class() {
        static ClassState state;
        return state;
    }

    int32_t m_mask;
    int32_t m_meditor;  // value XOR mask[0]: the word that is read
    int32_t m_int;      // value XOR mask[0] XOR m_mask XOR mask[1]: the second encoding
};
