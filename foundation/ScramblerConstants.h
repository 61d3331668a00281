#pragma once
// The fixed constants of the keyless scramblers TUtilityBase.EncryptDll and
// TClassEx.ToEncString. They are part of the data format: the content packer scrambles the
// gameplay module with the same values, so they must never change (a test pins them).
// Obfuscation only, not security: they ship with every build.

#include <array>
#include <cstdint>

namespace scrambler {

// ---- EncryptDll
// Prefix pass: byte i (i below min(length, kPrefixCap)) is XORed with (i % kPrefixModA) % kPrefixModB.
inline constexpr int64_t kPrefixCap = 4096;  // P
inline constexpr int64_t kPrefixModA = 251;  // A
inline constexpr int64_t kPrefixModB = 239;  // B
// Sparse pass length: length / kSparseDivisor below kSparseThreshold, else kSparseCount.
inline constexpr int64_t kSparseThreshold = 1 << 20;  // T
inline constexpr int64_t kSparseDivisor = 96;         // D
inline constexpr int64_t kSparseCount = 12289;        // C
// Start offset: min(length, kPrefixCap) + count % kOffsetMod.
inline constexpr int64_t kOffsetMod = 37;  // M
// Position of step i: offset + (i | kPositionMask); the offset grows by kStep per step, and
// the byte there is XORed with i % kSparseMod. kStep > kPositionMask keeps the positions
// strictly increasing, so no byte is visited twice.
inline constexpr int64_t kPositionMask = 0x35;  // K
inline constexpr int64_t kStep = 80;            // S
inline constexpr int64_t kSparseMod = 241;      // N

static_assert(kStep > kPositionMask);
static_assert(kPrefixModB <= 256 && kSparseMod <= 256, "the XOR values must fit a byte");

// ---- ToEncString
// A mod of 0 or of magnitude kModBound or more becomes (mod % kModBound) - kModBound.
inline constexpr int32_t kModBound = 1021;  // R
static_assert(kModBound <= 32768, "the effective mod must fit 16 bits");

// Per-position masks of ToEncString: unit i is XORed with kEncryptMods[i % 63].
inline constexpr std::array<uint16_t, 63> kEncryptMods = {
    0xD5E3, 0x98AB, 0x3C19, 0x94F0, 0x19D8, 0x37D6, 0xA973, 0x6AA6, 0x4A3D, 0x9E42, 0x5D39, 0x6B1F, 0x50CC,
    0x90F2, 0x2F9D, 0xFCFE, 0xD9BE, 0xC4DF, 0x2805, 0xAF4F, 0x2A72, 0x73C4, 0x1890, 0x47F0, 0x5619, 0xD144,
    0xDC02, 0x4545, 0x53FD, 0xCC10, 0x48D5, 0xAD41, 0xDADD, 0x0DDC, 0xE298, 0xD393, 0xB4F4, 0xC4F2, 0xDA1D,
    0x5E44, 0xCF72, 0x329D, 0x1A2D, 0x77F8, 0x2365, 0x889D, 0x2488, 0x301E, 0x35F7, 0xA9E7, 0x33C0, 0xC29F,
    0x006A, 0x892D, 0x7E63, 0xECA6, 0xE37D, 0x5F5A, 0xB60F, 0xA7DA, 0x6388, 0x282F, 0x4C8D,
};

}  // namespace scrambler
