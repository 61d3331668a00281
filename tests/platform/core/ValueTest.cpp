/*
 * Pins down Value, which holds one of a fixed set of kinds, and the ValueMap it can carry, mostly
 * through tables of inputs and expected results. The kind is part of a value's identity: the
 * constructor argument chooses it, the typed getters insist on it and equality compares it. The
 * map tests hold that Keys shows insertion order while equality ignores it. An object value needs
 * a live world, which the fixture supplies, and the closing test covers SaturatingCast by itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fixtures/WorldFixture.h"
#include "platform/core/Checked.h"
#include "platform/core/Value.h"

using engine::Value;
using engine::ValueKind;
using engine::ValueList;
using engine::ValueMap;

// Unsigned 1u must become Int64, since a 32-bit unsigned number can exceed the Int32 range, while
// a short always fits Int32.
TEST(ValueTest, KeepsExactKinds) {
    const std::pair<Value, ValueKind> cases[] = {
        {Value(), ValueKind::Null},
        {Value(nullptr), ValueKind::Null},
        {Value(1), ValueKind::Int32},
        {Value(std::int64_t{1}), ValueKind::Int64},
        {Value(1u), ValueKind::Int64},
        {Value(static_cast<short>(1)), ValueKind::Int32},
        {Value(1.0f), ValueKind::Float},
        {Value(1.0), ValueKind::Double},
        {Value(true), ValueKind::Bool},
        {Value("text"), ValueKind::Text},
        {Value(std::string_view("text")), ValueKind::Text},
        {Value(ValueList{1, 2}), ValueKind::List},
        {Value(ValueMap{{"a", 1}}), ValueKind::Map},
    };
    for (const auto& [v, kind] : cases) EXPECT_EQ(v.Kind(), kind) << engine::ToString(kind);
    EXPECT_NE(Value(1), Value(std::int64_t{1}));
    EXPECT_NE(Value(1.0f), Value(1.0));
    EXPECT_EQ(Value(ValueList{1, "a"}), Value(ValueList{1, "a"}));
}

TEST(ValueTest, TypedGetterOnTheWrongKindThrowsAClearError) {
    const Value v("abc");
    EXPECT_EQ(v.AsText(), "abc");
    // EXPECT_THROW would not give access to the message, so the exception is caught by hand,
    // through the standard type that general callers would use.
    try {
        (void)v.AsInt32();
        FAIL() << "no throw";
    } catch (const std::bad_variant_access& e) {
        EXPECT_STREQ(e.what(), "Value is Text, not Int32");
    }
    // Getters do not widen: an Int32 read as Int64 throws although the number would fit.
    EXPECT_THROW((void)Value(1).AsInt64(), engine::BadValueAccess);
}

TEST(ValueTest, ToStringMatchesTheManagedTextForms) {
    // Doubles turn to exponent form when the integer part needs more places than the larger of 15
    // and the digits printed. 1e15 needs 16 against 15, so it becomes 1E+15; 1234567890123456.7
    // needs 16 but prints 17 digits, so it stays plain. It ends in .8 because doubles of that size
    // are 0.25 apart and the stored number ends in .75. For floats the switch shows between 1e6f
    // and 1e7f.
    const std::pair<Value, const char*> cases[] = {
        {Value(), ""},
        {Value(-42), "-42"},
        {Value(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {Value(true), "True"},
        {Value(false), "False"},
        {Value(0.1), "0.1"},
        {Value(1.0), "1"},
        {Value(-0.0), "-0"},
        {Value(1e14), "100000000000000"},
        {Value(1e15), "1E+15"},
        {Value(123456789012345678.0), "1.2345678901234568E+17"},
        {Value(0.0001), "0.0001"},
        {Value(0.00001), "1E-05"},
        {Value(1.5e-300), "1.5E-300"},
        {Value(std::nan("")), "NaN"},
        {Value(std::numeric_limits<double>::infinity()), "Infinity"},
        {Value(-std::numeric_limits<double>::infinity()), "-Infinity"},
        {Value(0.1f), "0.1"},
        {Value(1.0f / 3.0f), "0.33333334"},
        {Value(1234567890123456.7), "1234567890123456.8"},
        {Value(1e6f), "1000000"},
        {Value(1e7f), "1E+07"},
        {Value(1e8f), "1E+08"},
        {Value(3.4028235e38f), "3.4028235E+38"},
        {Value("文本"), "文本"},
    };
    // Comparing texts lets NaN share the table, although as a number it never equals itself.
    for (const auto& [v, text] : cases) EXPECT_EQ(v.ToString(), text);
}

TEST(ValueTest, MapKeepsInsertionOrderAndComparesByContent) {
    ValueMap m;
    m.Set("b", 1);
    m.Set("a", 2);
    m["c"] = "x";
    m.Set("b", 3);  // keeps its place
    EXPECT_EQ(m.Keys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(*m.Find("b"), Value(3));
    EXPECT_EQ(m.Find("z"), nullptr);
    EXPECT_TRUE(m.Erase("a"));
    EXPECT_FALSE(m.Erase("a"));
    EXPECT_EQ(m.Keys(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(m, (ValueMap{{"c", "x"}, {"b", 3}}));
    EXPECT_NE(m, (ValueMap{{"c", "x"}, {"b", 4}}));
}

// Maps read from outside can hold many keys: past the size where lookups stop scanning,
// every change of positions must keep lookups, order and equality right.
TEST(ValueTest, LargeMapsKeepOrderAndFindEveryKeyThroughChanges) {
    for (const int count : {3, 16, 17, 40, 1000}) {
        SCOPED_TRACE(count);
        ValueMap m;
        std::vector<std::string> keys;
        for (int i = 0; i < count; ++i) {
            // The multiplier shares no factor with the modulus, so keys are distinct but unsorted:
            // i = 13 gives 102947 % 100003, hence "k2944".
            keys.push_back("k" + std::to_string(i * 7919 % 100003));
            if (i % 2) {
                m.Set(keys.back(), i);
            } else {
                EXPECT_NE(m.TryAdd(keys.back()), nullptr);
                m[keys.back()] = i;
            }
        }
        EXPECT_EQ(m.Keys(), keys);
        EXPECT_EQ(m.TryAdd(keys.front()), nullptr) << "a present key is never added twice";
        EXPECT_EQ(m.Size(), keys.size());

        // Removing from the middle and the front shifts every later position.
        EXPECT_TRUE(m.Erase(keys[static_cast<std::size_t>(count / 2)]));
        EXPECT_TRUE(m.Erase(keys.front()));
        // The middle goes first, as in the map; removing the front first would shift the middle
        // index by one.
        keys.erase(keys.begin() + count / 2);
        keys.erase(keys.begin());
        m.Set("new", "x");
        keys.push_back("new");
        EXPECT_EQ(m.Keys(), keys);
        const ValueMap copy = m;
        for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
            ASSERT_NE(m.Find(keys[i]), nullptr) << keys[i];
            ASSERT_NE(copy.Find(keys[i]), nullptr) << keys[i];
            EXPECT_EQ(*copy.Find(keys[i]), *m.Find(keys[i]));
        }
        EXPECT_EQ(m.Find("k-missing"), nullptr);
        EXPECT_EQ(copy, m);

        // Shrinking back below the scan size and clearing keep lookups right.
        while (m.Size() > 2) EXPECT_TRUE(m.Erase(m.Keys().front()));
        // Keys were removed from the front, so the last original key and "new" survive.
        EXPECT_EQ(m.Keys(), (std::vector<std::string>{keys[keys.size() - 2], "new"}));
        EXPECT_EQ(*m.Find("new"), Value("x"));
        m.Clear();
        EXPECT_EQ(m.Find("new"), nullptr);
        m.Set("new", 1);
        EXPECT_EQ(*m.Find("new"), Value(1));
    }
}

class ValueObjectTest : public WorldFixture {};

// The value does not keep its object alive: after destruction it tests false and its text is
// empty.
TEST_F(ValueObjectTest, ObjectValueIsAWeakHandle) {
    engine::SceneObject* o = world.CreateObject("Entry");
    const Value v(o);
    EXPECT_EQ(v.Kind(), ValueKind::Object);
    EXPECT_EQ(v.ToString(), "Entry");
    EXPECT_EQ(v, Value(o->GetHandle()));
    world.DestroyImmediate(o);
    EXPECT_FALSE(v.AsObject());
    EXPECT_EQ(v.ToString(), "");
}

TEST(CheckedTest, SaturatingCastHasADefinedResultForEveryDouble) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(engine::SaturatingCast<int>(std::nan("")), 0);
    EXPECT_EQ(engine::SaturatingCast<int>(inf), std::numeric_limits<int>::max());
    EXPECT_EQ(engine::SaturatingCast<int>(-inf), std::numeric_limits<int>::min());
    // The fraction is cut toward zero, so 2147483647.9 still gives the largest int. A plain cast
    // of NaN or an out-of-range double would be undefined behaviour.
    EXPECT_EQ(engine::SaturatingCast<int>(2147483647.9), 2147483647);
    EXPECT_EQ(engine::SaturatingCast<int>(-2147483648.9), std::numeric_limits<int>::min());
    EXPECT_EQ(engine::SaturatingCast<int>(-2.9), -2);
    EXPECT_EQ(engine::SaturatingCast<std::int64_t>(9.3e18), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(engine::SaturatingCast<std::int64_t>(-9.3e18), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(engine::SaturatingCast<std::uint8_t>(-1.0), 0);
    EXPECT_EQ(engine::SaturatingCast<std::uint8_t>(300.0), 255);
}
