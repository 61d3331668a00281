// The split values EDint, EDlong, EDdouble, EDHdouble and EDbool: the split invariant over
// many writes, keys and dictionary entries over the objects' lives, copies.

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <utility>
#include <vector>

#include "foundation/EDHdouble.h"
#include "foundation/EDbool.h"
#include "foundation/EDdouble.h"
#include "foundation/EDint.h"
#include "foundation/EDlong.h"
#include "foundation/SplitValue.h"
#include "tests/fixtures/ProtectedEdgeValues.h"
#include "tests/fixtures/ProtectedWordsPeer.h"

namespace {

// Per type: random plain values, the dictionary entries of the type, a bitwise comparison.
template <class T>
struct Kind;
template <>
struct Kind<EDint> {
    using Traits = EDintTraits;
    static int32_t Random(std::mt19937_64& g) { return static_cast<int32_t>(g()); }
    static std::size_t Entries() { return MemeoyEnUtils::EDIntGroupDict().size(); }
};
template <>
struct Kind<EDlong> {
    using Traits = EDlongTraits;
    static int64_t Random(std::mt19937_64& g) { return static_cast<int64_t>(g()); }
    static std::size_t Entries() { return MemeoyEnUtils::EDLongGroupDict().size(); }
};
template <>
struct Kind<EDdouble> {
    using Traits = EDdoubleTraits;
    static double Random(std::mt19937_64& g) { return std::bit_cast<double>(g()); }  // NaNs, -0 and all
    static std::size_t Entries() { return MemeoyEnUtils::EDdoubleGroupDict().size(); }
};
template <>
struct Kind<EDHdouble> {
    using Traits = EDHdoubleTraits;
    static double Random(std::mt19937_64& g) { return std::bit_cast<double>(g()); }
    static std::size_t Entries() {
        return MemeoyEnUtils::EDHdoubleGroupDict().size() + MemeoyEnUtils::EDHdoubleGroupDict2().size() +
               MemeoyEnUtils::EDHdoubleGroupDict3().size();
    }
};
template <>
struct Kind<EDbool> {
    using Traits = EDboolTraits;
    static bool Random(std::mt19937_64& g) { return (g() & 1) != 0; }
    static std::size_t Entries() { return MemeoyEnUtils::EDboolGroupDict().size(); }
};

template <class T>
class SplitValueTest : public testing::Test {
  protected:
    using Plain = typename T::Plain;
    using K = Kind<T>;
    std::mt19937_64 random_{20240611};
};
using SplitTypes = testing::Types<EDint, EDlong, EDdouble, EDHdouble, EDbool>;
TYPED_TEST_SUITE(SplitValueTest, SplitTypes);

// Every read gives the last value written; each write changes either the group word or the
// object's words, never both, and over many writes both happen.
TYPED_TEST(SplitValueTest, InvariantHoldsOverManyRandomWrites) {
    using Traits = typename TestFixture::K::Traits;
    TypeParam value(TestFixture::K::Random(this->random_));
    auto before = ProtectedWordsPeer::Words(value);
    const auto fixedMask = before.m_valueMask;
    int groupWrites = 0;
    int objectWrites = 0;
    for (int i = 0; i < 4000; ++i) {
        const auto plain = TestFixture::K::Random(this->random_);
        value = plain;
        ASSERT_TRUE(SameBits(static_cast<typename TestFixture::Plain>(value), plain)) << "write " << i;
        const auto after = ProtectedWordsPeer::Words(value);
        ASSERT_TRUE(after.hasEntry);
        ASSERT_EQ(after.uKey, before.uKey);
        ASSERT_EQ(static_cast<typename Traits::Word>(after.group ^ after.m_value ^ after.m_valueMask),
                  Traits::Stored(plain));
        const bool groupChanged = after.group != before.group;
        const bool objectChanged = after.m_value != before.m_value || after.m_valueMask != before.m_valueMask;
        ASSERT_FALSE(groupChanged && objectChanged) << "write " << i;
        groupWrites += groupChanged;
        objectWrites += objectChanged;
        if (Traits::kKeepsValueMask) {
            ASSERT_EQ(after.m_valueMask, fixedMask);
        }
        before = after;
    }
    EXPECT_GT(groupWrites, 400);
    EXPECT_GT(objectWrites, 400);
}

// An object owns one entry while it lives: temporaries from conversions and arithmetic leave
// nothing behind.
TYPED_TEST(SplitValueTest, EntriesLiveExactlyAsLongAsTheirObjects) {
    const std::size_t start = TestFixture::K::Entries();
    {
        std::vector<TypeParam> live;
        live.reserve(100);
        for (int i = 0; i < 100; ++i) live.emplace_back(TestFixture::K::Random(this->random_));
        EXPECT_EQ(TestFixture::K::Entries(), start + 100);
    }
    EXPECT_EQ(TestFixture::K::Entries(), start);

    TypeParam running(TestFixture::K::Random(this->random_));
    for (int i = 0; i < 1000; ++i) {
        const TypeParam temporary = TestFixture::K::Random(this->random_);
        running = temporary;
        if constexpr (!std::is_same_v<TypeParam, EDbool>) running = running + 1;
        (void)TypeParam(running).GetHashCode();
    }
    EXPECT_EQ(TestFixture::K::Entries(), start + 1);
}

// A copy takes a key of its own; copies, assignments and moves never share one.
TYPED_TEST(SplitValueTest, CopiesStayIndependent) {
    const auto v1 = TestFixture::K::Random(this->random_);
    const auto v2 = TestFixture::K::Random(this->random_);
    TypeParam original(v1);
    TypeParam copy = original;
    EXPECT_NE(ProtectedWordsPeer::Words(copy).uKey, ProtectedWordsPeer::Words(original).uKey);
    for (int i = 0; i < 200; ++i) {
        original = (i % 2) ? v1 : v2;
        copy = (i % 2) ? v2 : v1;
        ASSERT_TRUE(SameBits(static_cast<typename TestFixture::Plain>(original), (i % 2) ? v1 : v2));
        ASSERT_TRUE(SameBits(static_cast<typename TestFixture::Plain>(copy), (i % 2) ? v2 : v1));
    }
    const int64_t keyBefore = ProtectedWordsPeer::Words(copy).uKey;
    copy = original;
    EXPECT_EQ(ProtectedWordsPeer::Words(copy).uKey, keyBefore);
    EXPECT_TRUE(SameBits(static_cast<typename TestFixture::Plain>(copy),
                         static_cast<typename TestFixture::Plain>(original)));
    TypeParam moved = std::move(original);
    EXPECT_NE(ProtectedWordsPeer::Words(moved).uKey, ProtectedWordsPeer::Words(original).uKey);
    EXPECT_TRUE(ProtectedWordsPeer::Words(original).hasEntry);
    EXPECT_TRUE(SameBits(static_cast<typename TestFixture::Plain>(moved),
                         static_cast<typename TestFixture::Plain>(original)));
}

// Keys follow the growing counter (masked with the type's StaticMask, except for EDdouble).
TYPED_TEST(SplitValueTest, KeysComeFromTheGrowingCounter) {
    using Traits = typename TestFixture::K::Traits;
    const TypeParam a{}, b{};
    const int64_t mask = Traits::kKeyMasked ? ProtectedWordsPeer::StaticMask(a) : 0;
    if (Traits::kKeyMasked) {
        EXPECT_GT(mask, 0);
    }
    const int64_t first = ProtectedWordsPeer::Words(a).uKey ^ mask;
    const int64_t second = ProtectedWordsPeer::Words(b).uKey ^ mask;
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    EXPECT_LT(second - first, Traits::kKeyGap);
}

TYPED_TEST(SplitValueTest, OverridesUseTheValue) {
    using Plain = typename TestFixture::Plain;
    const Plain v = static_cast<Plain>(1);
    const TypeParam a(v), b(v), zero{};
    EXPECT_TRUE(a.Equals(b));
    EXPECT_FALSE(a.Equals(zero));
    EXPECT_FALSE(a.Equals(v));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(a.ToString(), protect::TextOf(v));
    EXPECT_EQ(a.CompareTo(b), 0);
    EXPECT_GT(a.CompareTo(zero), 0);
    EXPECT_LT(zero.CompareTo(v), 0);
    EXPECT_GT(zero.CompareTo(nullptr), 0);
    EXPECT_TRUE(SameBits(a.ToDVal(), v));
    EXPECT_TRUE(SameBits(zero.GetDValue(), Plain{}));
}

TEST(EDboolTest, ReadsAndTexts) {
    EXPECT_TRUE(static_cast<bool>(EDbool(true)));
    EXPECT_FALSE(static_cast<bool>(EDbool()));
    EDbool flag = true;
    flag = false;
    EXPECT_FALSE(flag);
    EXPECT_EQ(EDbool(true).ToString(), "True");
    EXPECT_EQ(EDbool(false).ToString(), "False");
}

// The 64-bit split words are drawn from the whole range: a word scaled from a fraction in
// double has its low bits zero, and the object's word would then show the value's low bits.
TEST(SplitWords64, ObjectWordsHideTheValuesLowBits) {
    constexpr int64_t v = 0x123456789ABCDEF;
    constexpr int64_t kLow = 0x3FF;
    const int64_t stored = std::bit_cast<int64_t>(1234.5678);
    int shownLong = 0, shownDouble = 0;
    for (int i = 0; i < 1000; ++i) {
        EDlong l(v);
        EDdouble d(1234.5678);
        l.SetDValue(v);  // a second split of each value
        d.SetDValue(1234.5678);
        const auto lw = ProtectedWordsPeer::Words(l);
        const auto dw = ProtectedWordsPeer::Words(d);
        shownLong += (lw.m_value & kLow) == (v & kLow);
        shownDouble += (dw.m_value & kLow) == (stored & kLow);
    }
    EXPECT_LT(shownLong, 20);  // about 1 by chance
    EXPECT_LT(shownDouble, 20);
}

}  // namespace
