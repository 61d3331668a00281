#include "foundation/ByteSubstitution.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define SHELL_SUBSTITUTION_AVX2 1
#endif

namespace substitution {

namespace {

void ApplyScalar(uint8_t* data, std::size_t length, const uint8_t* table) {
    for (std::size_t i = 0; i < length; ++i) data[i] = table[data[i]];
}

#ifdef SHELL_SUBSTITUTION_AVX2

// The table as 16 rows of 16 bytes, each row in both 128-bit lanes.
struct Rows {
    __m256i row[16];
};

// Looks up 32 bytes: the low nibble picks a column in every row (vpshufb), then the four
// high bits choose among the 16 candidates by a blend tree (vpblendvb reads each byte's top
// bit, so the byte is shifted until the wanted bit sits there).
__attribute__((target("avx2"))) inline __m256i Lookup32(const Rows& rows, __m256i x) {
    const __m256i low = _mm256_and_si256(x, _mm256_set1_epi8(0x0F));
    const __m256i bit4 = _mm256_slli_epi16(x, 3);
    const __m256i bit5 = _mm256_slli_epi16(x, 2);
    const __m256i bit6 = _mm256_slli_epi16(x, 1);
    __m256i pick4[8];
    for (int k = 0; k < 8; ++k)
        pick4[k] = _mm256_blendv_epi8(_mm256_shuffle_epi8(rows.row[2 * k], low),
                                      _mm256_shuffle_epi8(rows.row[2 * k + 1], low), bit4);
    __m256i pick5[4];
    for (int k = 0; k < 4; ++k) pick5[k] = _mm256_blendv_epi8(pick4[2 * k], pick4[2 * k + 1], bit5);
    const __m256i pick6a = _mm256_blendv_epi8(pick5[0], pick5[1], bit6);
    const __m256i pick6b = _mm256_blendv_epi8(pick5[2], pick5[3], bit6);
    return _mm256_blendv_epi8(pick6a, pick6b, x);
}

__attribute__((target("avx2"))) void ApplyAvx2(uint8_t* data, std::size_t length, const uint8_t* table) {
    Rows rows;
    for (int r = 0; r < 16; ++r)
        rows.row[r] =
            _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(table + 16 * r)));
    std::size_t i = 0;
    for (; i + 64 <= length; i += 64) {
        auto* p = reinterpret_cast<__m256i*>(data + i);
        const __m256i a = _mm256_loadu_si256(p);
        const __m256i b = _mm256_loadu_si256(p + 1);
        _mm256_storeu_si256(p, Lookup32(rows, a));
        _mm256_storeu_si256(p + 1, Lookup32(rows, b));
    }
    ApplyScalar(data + i, length - i, table);
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

#endif

}  // namespace

void Apply(std::span<uint8_t> data, std::span<const uint8_t, 256> table) {
#ifdef SHELL_SUBSTITUTION_AVX2
    // Below a few blocks the set-up of the rows costs more than it saves.
    if (data.size() >= 256 && HasAvx2()) {
        ApplyAvx2(data.data(), data.size(), table.data());
        return;
    }
#endif
    ApplyScalar(data.data(), data.size(), table.data());
}

void ApplyStrided(std::span<uint8_t> data, std::span<const uint8_t, 256> table, std::size_t interval) {
    if (interval == 1) {
        Apply(data, table);
        return;
    }
    for (std::size_t i = 0; i < data.size(); i += interval) {
        data[i] = table[data[i]];
        if (data.size() - i <= interval) break;  // the next index would pass the end (no overflow)
    }
}

}  // namespace substitution
