#include "foundation/TUtilityBase.h"

#include <algorithm>

#include "foundation/ByteSubstitution.h"
#include "foundation/ScramblerConstants.h"
#include "foundation/SubstitutionTables.h"

// ---- Scramblers

std::span<uint8_t> TUtilityBase::EncryptBytes(std::span<uint8_t> data) {
    substitution::Apply(data, substitution::kEncryptKeys);
    return data;
}

std::span<uint8_t> TUtilityBase::EncryptBytes(std::span<uint8_t> data, uint8_t encryptByte) {
    substitution::Table keyed;
    for (int b = 0; b < 256; ++b) keyed[b] = substitution::kEncryptKeys[b ^ encryptByte];
    substitution::Apply(data, keyed);
    return data;
}

std::span<uint8_t> TUtilityBase::EncryptDll(std::span<uint8_t> data) {
    using namespace scrambler;
    // Positions are computed in 64 bits: offset + (i | K) must not wrap for any length.
    const auto length = static_cast<int64_t>(data.size());
    const int64_t prefix = std::min(length, kPrefixCap);
    for (int64_t i = 0; i < prefix; ++i) data[i] ^= static_cast<uint8_t>((i % kPrefixModA) % kPrefixModB);

    const int64_t count = length < kSparseThreshold ? length / kSparseDivisor : kSparseCount;
    int64_t offset = prefix + count % kOffsetMod;
    for (int64_t i = 0; i < count; ++i) {
        const int64_t position = offset + (i | kPositionMask);
        if (position < length) data[position] ^= static_cast<uint8_t>(i % kSparseMod);
        offset += kStep;
    }
    return data;
}
