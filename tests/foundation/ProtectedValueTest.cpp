// The shared rules of the protected value types: operator result types (checked at compile
// time), the implicit conversions accepted, wrap-around arithmetic, hashes, texts, comparison.

#include "foundation/ProtectedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <concepts>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "foundation/EDHdouble.h"
#include "foundation/EDbool.h"
#include "foundation/EDdouble.h"
#include "foundation/EDint.h"
#include "foundation/EDlong.h"
#include "foundation/ESint.h"
#include "foundation/Edouble.h"
#include "foundation/Efloat.h"
#include "foundation/Eint.h"
#include "foundation/Elong.h"
#include "foundation/Enlong.h"
#include "foundation/Estring.h"
#include "foundation/EstringHard.h"
#include "tests/fixtures/ProtectedEdgeValues.h"

namespace {

template <class T>
T Make();

// ---- Result types of the operators.

// An E type with a plain right operand, or two of the same E type, gives the E type.
static_assert(std::same_as<decltype(Make<Eint>() + 1), Eint>);
static_assert(std::same_as<decltype(Make<Eint>() - Make<Eint>()), Eint>);
static_assert(std::same_as<decltype(Make<Eint>() * int16_t{2}), Eint>);
static_assert(std::same_as<decltype(Make<Eint>() / 'a'), Eint>);
static_assert(std::same_as<decltype(Make<Elong>() + 1), Elong>);
static_assert(std::same_as<decltype(Make<Elong>() + uint32_t{1}), Elong>);
static_assert(std::same_as<decltype(Make<Elong>() * Make<Elong>()), Elong>);
static_assert(std::same_as<decltype(Make<Edouble>() + 1), Edouble>);
static_assert(std::same_as<decltype(Make<Edouble>() / 2.5f), Edouble>);
static_assert(std::same_as<decltype(Make<Edouble>() - Make<Edouble>()), Edouble>);
// A plain left operand, an operand the type does not take, or another protected type: the
// built-in operator on the plain values.
static_assert(std::same_as<decltype(1 + Make<Eint>()), int32_t>);
static_assert(std::same_as<decltype(Make<Eint>() + 2.5), double>);
static_assert(std::same_as<decltype(Make<Eint>() + int64_t{1}), int64_t>);
static_assert(std::same_as<decltype(Make<Eint>() + Make<Elong>()), int64_t>);
static_assert(std::same_as<decltype(Make<Elong>() + uint64_t{1}), uint64_t>);
static_assert(std::same_as<decltype(Make<Edouble>() + Make<Eint>()), double>);
static_assert(std::same_as<decltype(Make<ESint>() + 1), int32_t>);
static_assert(std::same_as<decltype(Make<Enlong>() + 1), int64_t>);
static_assert(std::same_as<decltype(Make<Efloat>() + 1), float>);
// Split values give plain results.
static_assert(std::same_as<decltype(Make<EDint>() + 1), int32_t>);
static_assert(std::same_as<decltype(Make<EDint>() / Make<EDint>()), int32_t>);
static_assert(std::same_as<decltype(Make<EDlong>() * 3), int64_t>);
static_assert(std::same_as<decltype(Make<EDdouble>() - 1), double>);
static_assert(std::same_as<decltype(Make<EDHdouble>() + 0.5), double>);
// Steps: an E type's postfix step returns the old object, a split value's the old plain
// value; prefix steps return the variable.
static_assert(std::same_as<decltype(++std::declval<Eint&>()), Eint&>);
static_assert(std::same_as<decltype(std::declval<Eint&>()++), Eint>);
static_assert(std::same_as<decltype(std::declval<Efloat&>()--), Efloat>);
static_assert(std::same_as<decltype(++std::declval<EDint&>()), EDint&>);
static_assert(std::same_as<decltype(std::declval<EDdouble&>()++), double>);
static_assert(std::same_as<decltype(std::declval<EDint&>().Op_Div(2)), int32_t>);
static_assert(std::same_as<decltype(std::declval<Eint&>() += 1), Eint&>);
static_assert(std::same_as<decltype(std::declval<EDint&>() *= 2), EDint&>);
// Equality: == between two objects of the type and against a plain number, both bool.
static_assert(std::same_as<decltype(Make<Eint>() == Make<Eint>()), bool>);
static_assert(std::same_as<decltype(Make<Eint>() != 5), bool>);
static_assert(std::same_as<decltype(Make<Enlong>() == Make<Enlong>()), bool>);

// ---- Conversions accepted implicitly: the lossless integer ones and those into floating types.
static_assert(std::is_convertible_v<int16_t, Eint> && std::is_convertible_v<uint16_t, Eint>);
static_assert(!std::is_convertible_v<int64_t, Eint> && !std::is_convertible_v<uint32_t, Eint>);
static_assert(!std::is_convertible_v<double, Eint> && !std::is_convertible_v<bool, Eint>);
static_assert(std::is_convertible_v<uint32_t, Elong> && !std::is_convertible_v<uint64_t, Elong>);
static_assert(std::is_convertible_v<int64_t, Edouble> && std::is_convertible_v<float, Edouble>);
static_assert(std::is_convertible_v<int32_t, Efloat> && !std::is_convertible_v<double, Efloat>);
static_assert(std::is_convertible_v<bool, EDbool> && !std::is_convertible_v<int, EDbool>);
static_assert(!std::is_convertible_v<const char*, EDbool> && !std::is_convertible_v<void*, EDbool>);
static_assert(std::is_convertible_v<Eint, int32_t> && std::is_convertible_v<EDdouble, double>);
static_assert(std::is_convertible_v<const char*, Estring> && std::is_convertible_v<Estring, std::string>);
static_assert(std::is_convertible_v<std::string, Encrypt::EstringHard>);
// Two user-defined conversions never chain.
static_assert(!std::is_convertible_v<EDint, Eint> && !std::is_convertible_v<ESint, Eint>);

template <class T>
concept Addable = requires(T a) { a + 1; };
template <class T>
concept Incrementable = requires(T a) { ++a; };
static_assert(!Addable<EDbool> && !Incrementable<EDbool>);

// ---- Round trips of the edge values, for every protected number: after many later
// objects (the class masks never change once drawn), through construction and assignment.

template <class T>
class RoundTripTest : public testing::Test {};
using NumberTypes = testing::Types<Eint, ESint, Elong, Enlong, Edouble, Efloat, EDint, EDlong, EDdouble, EDHdouble>;
TYPED_TEST_SUITE(RoundTripTest, NumberTypes);

TYPED_TEST(RoundTripTest, EdgeValuesReadBackBitForBit) {
    using Plain = typename TypeParam::PlainType;
    const std::vector<Plain> edges = EdgeValues<Plain>();
    const TypeParam first(edges.back());
    std::vector<TypeParam> values;
    for (int round = 0; round < 50; ++round)
        for (const Plain v : edges) values.emplace_back(v);
    for (std::size_t i = 0; i < values.size(); ++i) {
        ASSERT_TRUE(SameBits(static_cast<Plain>(values[i]), edges[i % edges.size()])) << edges[i % edges.size()];
    }
    EXPECT_TRUE(SameBits(static_cast<Plain>(first), edges.back()));
    TypeParam assigned;
    EXPECT_TRUE(SameBits(static_cast<Plain>(assigned), Plain{}));  // made from 0
    for (const Plain v : edges) {
        assigned = v;
        EXPECT_TRUE(SameBits(static_cast<Plain>(assigned), v)) << v;
    }
}

// ---- Wrap-around and division rules, for every protected integer with arithmetic: the
// operators leave the operand unchanged; the Op_* forms of the split values store the result.

template <class T>
class IntegerArithmeticTest : public testing::Test {};
using IntegerTypes = testing::Types<Eint, Elong, EDint, EDlong>;
TYPED_TEST_SUITE(IntegerArithmeticTest, IntegerTypes);

TYPED_TEST(IntegerArithmeticTest, WrapsAndDividesWithoutTraps) {
    using Plain = typename TypeParam::PlainType;
    constexpr Plain kMin = std::numeric_limits<Plain>::min();
    constexpr Plain kMax = std::numeric_limits<Plain>::max();
    struct Case {
        Plain a, b;
        Plain sum, difference, product, quotient;
    };
    const Case cases[] = {
        {kMax, 1, kMin, kMax - 1, kMax, kMax},
        {kMin, -1, kMax, kMin + 1, kMin, kMin},  // the smallest divided by -1 is the smallest
        {7, 0, 7, 7, 0, 0},                      // division by 0 gives 0
        {-7, 2, -5, -9, -14, -3},                // truncation toward zero
        {kMax, kMax, -2, 0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " op " << c.b);
        const TypeParam a(c.a);
        EXPECT_EQ(static_cast<Plain>(a + c.b), c.sum);
        EXPECT_EQ(static_cast<Plain>(a - c.b), c.difference);
        EXPECT_EQ(static_cast<Plain>(a * c.b), c.product);
        EXPECT_EQ(static_cast<Plain>(a / c.b), c.quotient);
        EXPECT_EQ(static_cast<Plain>(a / TypeParam(c.b)), c.quotient);
        EXPECT_EQ(static_cast<Plain>(a), c.a);
        if constexpr (requires(TypeParam t) { t.Op_Add(Plain{}); }) {
            TypeParam target(c.a);
            EXPECT_EQ(target.Op_Add(c.b), c.sum);
            EXPECT_EQ(static_cast<Plain>(target), c.sum);
            target = c.a;
            EXPECT_EQ(target.Op_Reduce(c.b), c.difference);
            EXPECT_EQ(static_cast<Plain>(target), c.difference);
            target = c.a;
            EXPECT_EQ(target.Op_Multi(c.b), c.product);
            EXPECT_EQ(static_cast<Plain>(target), c.product);
            target = c.a;
            EXPECT_EQ(target.Op_Div(c.b), c.quotient);
            EXPECT_EQ(static_cast<Plain>(target), c.quotient);
        }
    }
    TypeParam compound(10);
    compound += 5;
    compound *= TypeParam(3);
    compound -= 1;
    compound /= 2;
    EXPECT_EQ(static_cast<Plain>(compound), 22);
}

TEST(ProtectedRules, ComparisonRanksNaNLowestAndLevelWithNaN) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double a, b;
        int32_t expected;
    };
    const Case cases[] = {{1, 2, -1}, {2, 1, 1}, {-0.0, 0.0, 0}, {nan, nan, 0}, {nan, -inf, -1}, {-inf, nan, 1}};
    for (const auto& c : cases) EXPECT_EQ(protect::CompareOf(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    EXPECT_EQ(protect::CompareOf(false, true), -1);
    EXPECT_EQ(protect::CompareOf(int64_t{5}, int64_t{5}), 0);
}

TEST(ProtectedRules, HashesAgreeWithEquality) {
    EXPECT_EQ(protect::HashOf(0.0), protect::HashOf(-0.0));
    EXPECT_EQ(protect::HashOf(0.0f), protect::HashOf(-0.0f));
    EXPECT_EQ(protect::HashOf(int32_t{-7}), -7);
    EXPECT_EQ(protect::HashOf(int64_t{1} << 32), 1);
    EXPECT_EQ(protect::HashOf(true), 1);
}

TEST(ProtectedRules, DefaultTexts) {
    struct Case {
        std::string actual, expected;
    };
    const Case cases[] = {
        {protect::TextOf(int32_t{-42}), "-42"},
        {protect::TextOf(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {protect::TextOf(0.1), "0.1"},
        {protect::TextOf(1e20), "1E+20"},
        {protect::TextOf(0.1f), "0.1"},  // the float's digits, not its double's
        {protect::TextOf(-0.0f), "-0"},
        {protect::TextOf(3.0f), "3"},
        {protect::TextOf(std::numeric_limits<float>::infinity()), "Infinity"},
        {protect::TextOf(std::numeric_limits<float>::quiet_NaN()), "NaN"},
        {protect::TextOf(1e-7f), "1E-07"},
        {protect::TextOf(true), "True"},
        {protect::TextOf(false), "False"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// An untyped object compares when it holds the plain type's own kind; null ranks lower;
// any other kind is an argument error, as for the plain type.
TEST(ProtectedRules, CompareToAnUntypedObject) {
    EXPECT_EQ(Eint(5).CompareTo(engine::Value(5)), 0);
    EXPECT_LT(Eint(4).CompareTo(engine::Value(5)), 0);
    EXPECT_GT(Eint(4).CompareTo(engine::Value()), 0);
    EXPECT_GT(Elong(int64_t{1} << 40).CompareTo(engine::Value(int64_t{1})), 0);
    EXPECT_EQ(Efloat(0.5f).CompareTo(engine::Value(0.5f)), 0);
    EXPECT_EQ(EDdouble(std::nan("")).CompareTo(engine::Value(std::nan(""))), 0);
    EXPECT_GT(EDbool(true).CompareTo(engine::Value(false)), 0);
    EXPECT_THROW((void)Eint(5).CompareTo(engine::Value(int64_t{5})), std::invalid_argument);
    EXPECT_THROW((void)Edouble(5.0).CompareTo(5), std::invalid_argument);  // a boxed int is not a double
    EXPECT_THROW((void)ESint(1).CompareTo(engine::Value("1")), std::invalid_argument);
    EXPECT_THROW((void)EDint(1).CompareTo(engine::Value(1.0)), std::invalid_argument);
}

// Protected values work as keys of the standard unordered containers, hashed like their values.
TEST(ProtectedRules, ValuesServeAsHashKeys) {
    std::unordered_map<Eint, int> byEint;
    byEint[Eint(5)] = 1;
    byEint[Eint(5)] += 1;
    byEint[Eint(6)] = 7;
    EXPECT_EQ(byEint.size(), 2u);
    EXPECT_EQ(byEint.at(Eint(5)), 2);
    EXPECT_EQ(std::hash<Elong>{}(Elong(int64_t{1} << 40)), std::hash<Elong>{}(Elong(int64_t{1} << 40)));
    std::unordered_set<EDint> splits;
    splits.insert(EDint(3));
    EXPECT_EQ(splits.count(EDint(3)), 1u);
}

}  // namespace
