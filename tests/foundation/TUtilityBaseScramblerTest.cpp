// TUtilityBase's scramblers: the byte substitution and its keyed form, and EncryptDll as its
// own inverse at every internal boundary.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "foundation/NetUtils.h"
#include "foundation/ScramblerConstants.h"
#include "foundation/SubstitutionTables.h"
#include "foundation/TUtilityBase.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes RandomBytes(std::size_t length, unsigned seed) {
    Bytes data(length);
    std::mt19937 rng(seed);
    for (uint8_t& b : data) b = static_cast<uint8_t>(rng());
    return data;
}

TEST(TUtilityBaseScramblerTest, EncryptBytesIsTheDecoderSubstitution) {
    const Bytes source = RandomBytes(5000, 1);
    Bytes a = source;
    Bytes b = source;
    EXPECT_EQ(TUtilityBase::EncryptBytes(a).data(), a.data());
    NetUtils::DecryptBytes(b);
    EXPECT_EQ(a, b);
    for (uint8_t& x : a) x = substitution::kEncryptKeysInverse[x];
    EXPECT_EQ(a, source);
}

TEST(TUtilityBaseScramblerTest, KeyedEncryptBytesXorsBeforeTheTable) {
    for (int key : {0, 1, 0x5A, 0xFF}) {
        Bytes data = RandomBytes(700, static_cast<unsigned>(key));
        const Bytes source = data;
        EXPECT_EQ(TUtilityBase::EncryptBytes(data, static_cast<uint8_t>(key)).data(), data.data());
        for (std::size_t i = 0; i < data.size(); ++i)
            ASSERT_EQ(data[i], substitution::kEncryptKeys[source[i] ^ key]) << key << " " << i;
    }
}

TEST(TUtilityBaseScramblerTest, EncryptDllTwiceRestoresEveryLength) {
    using namespace scrambler;
    const int64_t boundaries[] = {kPrefixCap, kSparseThreshold};
    std::vector<int64_t> lengths{0, 1, 2, kSparseDivisor - 1, kSparseDivisor, 5 * 1024 * 1024 + 3};
    for (int64_t b : boundaries)
        for (int64_t d = -2; d <= 2; ++d) lengths.push_back(b + d);
    for (int64_t length : lengths) {
        const Bytes source = RandomBytes(static_cast<std::size_t>(length), static_cast<unsigned>(length));
        Bytes data = source;
        EXPECT_EQ(TUtilityBase::EncryptDll(data).data(), data.data());
        if (length > 1) {
            EXPECT_NE(data, source) << length;
        }
        TUtilityBase::EncryptDll(data);
        EXPECT_EQ(data, source) << length;
    }
}

TEST(TUtilityBaseScramblerTest, EncryptDllReachesPastThePrefixAndLeavesTheTailOfLongModules) {
    using namespace scrambler;
    // A long module: the sparse pass ends well before the end, so the tail is untouched.
    Bytes data(static_cast<std::size_t>(kSparseThreshold) * 3, 0);
    TUtilityBase::EncryptDll(data);
    std::size_t changedPastPrefix = 0;
    std::size_t lastChanged = 0;
    for (std::size_t i = kPrefixCap; i < data.size(); ++i)
        if (data[i] != 0) {
            ++changedPastPrefix;
            lastChanged = i;
        }
    EXPECT_GT(changedPastPrefix, static_cast<std::size_t>(kSparseCount) / 2);
    EXPECT_LT(lastChanged,
              static_cast<std::size_t>(kPrefixCap + kOffsetMod + kSparseCount * kStep + kSparseCount));
}

TEST(TUtilityBaseScramblerTest, EncryptDllOnAModuleJustPastThePrefixSkipsTheSparsePositions) {
    using namespace scrambler;
    // Every sparse position of this length lies past the end: only the prefix changes.
    Bytes data(static_cast<std::size_t>(kPrefixCap + 1), 0);
    TUtilityBase::EncryptDll(data);
    EXPECT_EQ(data.back(), 0);
    EXPECT_EQ(data[1], 1);
}

// 24,000 zero bytes, worked through the steps by hand. Prefix pass: byte i < 4096 becomes
// (i % 251) % 239, zero only where i % 251 is 0 or 239 (17 + 16 of them). Sparse pass:
// count = 24000 / 96 = 250, offset = 4096 + 250 % 37 = 4124; step i touches 4124 + 80 i +
// (i | 0x35) with i % 241, inside the data for i <= 245 (246 steps, zero for i = 0 and 241).
TEST(TUtilityBaseScramblerTest, EncryptDllHandWorkedCase) {
    Bytes data(24000, 0);
    TUtilityBase::EncryptDll(data);
    const std::pair<std::size_t, int> bytes[] = {
        {1, 1},    {238, 238}, {239, 0},   {250, 11},  {251, 0},   {4095, 79},  // prefix
        {4177, 0}, {4257, 1},  {4339, 2},  {4987, 10}, {23731, 1}, {23969, 4},  // sparse
        {4096, 0}, {4256, 0},  {23999, 0},
    };
    for (const auto& [at, value] : bytes) EXPECT_EQ(data[at], value) << at;
    EXPECT_EQ(std::count_if(data.begin(), data.end(), [](uint8_t b) { return b != 0; }),
              (4096 - 33) + (246 - 2));
}

}  // namespace
