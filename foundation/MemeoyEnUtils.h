#pragma once
// The utility class of the protected value family: draws on a given generator, the bit
// conversions between double and 64-bit integer, and the group dictionaries in which the
// split values (EDint ...) keep one word of each object.
// The masking of these types is obfuscation against casual memory scanning, not security.

#include <bit>
#include <cstdint>
#include <span>
#include <unordered_map>

#include "foundation/ConcurrentRandom.h"

class MemeoyEnUtils {
  public:
    MemeoyEnUtils() = delete;

    using Group32 = std::unordered_map<int64_t, int32_t>;
    using Group64 = std::unordered_map<int64_t, int64_t>;

    // ---- Draws; each is one serialised step of the generator, safe from any thread.
    // A whole number in [min, max); std::invalid_argument when min > max.
    static int32_t Next(ConcurrentRandom& rand, int32_t min, int32_t max) { return rand.Next(min, max); }
    // A fraction in [0, 1).
    static double NextDouble(ConcurrentRandom& rand) noexcept { return rand.NextDouble(); }
    // A whole number in [0, max) for a positive max ((max, 0] for a negative one), drawn from
    // the whole 64-bit range: a fraction times max computed in double would leave the low
    // bits of every wide word zero, and a value masked with it would show its low bits.
    static int64_t NextLong(ConcurrentRandom& rand, int64_t max) noexcept {
        if (max >= 0) return static_cast<int64_t>(rand.NextBelow(static_cast<uint64_t>(max)));
        return static_cast<int64_t>(0u - rand.NextBelow(0u - static_cast<uint64_t>(max)));
    }
    static void NextBytes(ConcurrentRandom& rand, std::span<uint8_t> bytes) noexcept {
        rand.NextBytes(bytes);
    }

    // ---- The 64 bits of a double as a signed integer, and back (bit for bit, NaN payloads too).
    static int64_t ParseDoubleToLong(double value) noexcept { return std::bit_cast<int64_t>(value); }
    static double ParseLongToDouble(int64_t bits) noexcept { return std::bit_cast<double>(bits); }

    // ---- Group dictionaries, made empty on first use. Main thread only: not synchronised.
    // Each split object owns the entry under its key from construction to destruction.
    static Group64& EDHdoubleGroupDict();
    static Group64& EDHdoubleGroupDict2();
    static Group64& EDHdoubleGroupDict3();
    static Group64& EDLongGroupDict();
    static Group32& EDIntGroupDict();
    static Group64& EDdoubleGroupDict();
    static Group32& EDboolGroupDict();

    // ---- Filler words beside the dictionaries, to make a memory dump harder to read. Never
    // read by the shell.
    static inline int64_t aaaaa = 0;
    static inline int32_t StaticMask[2] = {3, 7};
    static inline int32_t StaticMask3[1] = {5};
    static inline int64_t aa1aaa = 0;
    static inline int32_t StaticMask13[2] = {2, 9};
    static inline int32_t StaticMask24[1] = {4};
    static inline int64_t aaaaa11 = 0;
    static inline int32_t StaticMask33[2] = {6, 1};
    static inline int32_t StaticMask34[1] = {8};
    static inline int32_t StaticMask35[2] = {3, 5};
    static inline int64_t aaaaa2 = 0;
    static inline int32_t StaticMask44[1] = {7};
    static inline int32_t StaticMask45[2] = {2, 4};
};
