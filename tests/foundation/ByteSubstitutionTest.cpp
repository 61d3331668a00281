// The substitution loop against a plain lookup, at every length and alignment that the
// vector path splits differently.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "foundation/ByteSubstitution.h"

namespace {

std::array<uint8_t, 256> ShuffledTable(unsigned seed) {
    std::array<uint8_t, 256> table;
    for (int b = 0; b < 256; ++b) table[b] = static_cast<uint8_t>(b);
    std::mt19937 rng(seed);
    std::shuffle(table.begin(), table.end(), rng);
    return table;
}

TEST(ByteSubstitutionTest, MatchesAPlainLookupAtEveryLengthAndOffset) {
    const auto table = ShuffledTable(7);
    std::vector<uint8_t> source(1200);
    std::mt19937 rng(11);
    for (uint8_t& b : source) b = static_cast<uint8_t>(rng());
    for (std::size_t offset : {0u, 1u, 7u, 31u}) {
        for (std::size_t length = 0; length + offset <= source.size(); length += (length < 300 ? 1 : 97)) {
            std::vector<uint8_t> data = source;
            substitution::Apply(std::span<uint8_t>(data.data() + offset, length), table);
            for (std::size_t i = 0; i < data.size(); ++i) {
                const bool inside = i >= offset && i < offset + length;
                ASSERT_EQ(data[i], inside ? table[source[i]] : source[i])
                    << "offset " << offset << " length " << length << " index " << i;
            }
        }
    }
}

TEST(ByteSubstitutionTest, EveryByteValueThroughEveryRow) {
    // Each of the 16 rows and every column, in a block long enough for the vector path.
    const auto table = ShuffledTable(3);
    std::vector<uint8_t> data(1024);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
    const std::vector<uint8_t> before = data;
    substitution::Apply(data, table);
    for (std::size_t i = 0; i < data.size(); ++i) ASSERT_EQ(data[i], table[before[i]]) << i;
}

TEST(ByteSubstitutionTest, StridedTouchesOnlyTheIntervalIndices) {
    const auto table = ShuffledTable(5);
    for (std::size_t interval : {1u, 2u, 3u, 10u, 11u, 1000u}) {
        std::vector<uint8_t> data(10, 0x42);
        substitution::ApplyStrided(data, table, interval);
        for (std::size_t i = 0; i < data.size(); ++i)
            EXPECT_EQ(data[i], i % interval == 0 ? table[0x42] : 0x42) << interval << " " << i;
    }
    std::vector<uint8_t> data(5, 1);
    substitution::ApplyStrided(data, table, SIZE_MAX);  // no index overflow past the first
    EXPECT_EQ(data[0], table[1]);
    EXPECT_EQ(data[1], 1);
}

}  // namespace
