// EDint: steps write into the same object (the arithmetic rules are checked with the other
// protected integers).

#include "foundation/EDint.h"

#include <gtest/gtest.h>

#include <limits>


namespace {

TEST(EDintTest, StepsWriteIntoTheSameObject) {
    EDint value = 5;
    EDint& returned = ++value;
    EXPECT_EQ(&returned, &value);
    EXPECT_EQ(static_cast<int32_t>(value), 6);
    EXPECT_EQ(value++, 6);  // the postfix step gives the old plain value
    EXPECT_EQ(static_cast<int32_t>(value), 7);
    EXPECT_EQ(value--, 7);
    EXPECT_EQ(static_cast<int32_t>(--value), 5);

    EDint largest = std::numeric_limits<int32_t>::max();
    ++largest;
    EXPECT_EQ(static_cast<int32_t>(largest), std::numeric_limits<int32_t>::min());
}

}  // namespace
