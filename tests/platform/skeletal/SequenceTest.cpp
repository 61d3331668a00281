/*
 * Pins how Sequence builds a frame path: the base path, then Start plus the index, zero-padded to
 * at least Digits digits.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/skeletal/Sequence.h"

namespace engine::skeletal {
namespace {

TEST(SkeletalSequenceTest, FramePathsArePaddedFromStart) {
    Sequence sequence(3);
    EXPECT_EQ(sequence.GetPath("fx/spark", 0), "fx/spark0");
    sequence.Start = 1;
    sequence.Digits = 2;
    EXPECT_EQ(sequence.GetPath("fx/spark", 0), "fx/spark01");
    EXPECT_EQ(sequence.GetPath("fx/spark", 1), "fx/spark02");
    sequence.Start = 100;
    EXPECT_EQ(sequence.GetPath("a", 0), "a100");
    // The sign is not counted in Digits: -3 padded to two digits gives "-03".
    sequence.Start = -3;
    EXPECT_EQ(sequence.GetPath("a", 0), "a-03");
    EXPECT_THROW(Sequence(-1), std::invalid_argument);
    EXPECT_EQ(Sequence(0).Count(), 0);
}

}  // namespace
}  // namespace engine::skeletal
