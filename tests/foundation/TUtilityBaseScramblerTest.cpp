// TUtilityBase's scramblers: the byte substitution and its keyed form, and EncryptDll as its
// own inverse at every internal boundary.

#include <gtest/gtest.h>

#include <random>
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

}  // namespace
