/*
 * Checks JsonMapper in both directions, comparing exact JSON text, values read back and the
 * messages of failures. The suite describes its small types once in the global type registry, then
 * each test calls ToJson, ToObject or ToWrapper on them or on the shared fixtures. Custom
 * exporters and importers are registered through static calls and would outlast the test that adds
 * them, so they are dropped after each test. Most scalar checks wrap the value in a list, since a
 * bare number or string is refused at the top level.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "fixtures/MappedFixtures.h"
#include "foundation/JsonDataWrapper.h"
#include "foundation/JsonException.h"
#include "foundation/JsonMapper.h"
#include "foundation/JsonMockWrapper.h"
#include "platform/core/ConversionError.h"
#include "platform/core/Object.h"

using engine::Value;
using engine::ValueList;
using engine::ValueMap;
using namespace fixture;

namespace {

// Turns an expected exception into its message so a test can compare it as text. If fn returns
// normally the result is "no failure", which shows up in the mismatch. Only exceptions derived
// from std::exception are caught.
template <class Fn>
std::string Failure(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no failure";
}

// ---- Small mapped types of these tests.

struct Protected {
    Eint n;
    Estring s;
};

// The shared pointer allows a node to point at itself, which the depth test uses. Such a cycle has
// to be broken by hand, or the node is never freed.
struct Node {
    int32_t v = 0;
    std::shared_ptr<Node> next;
};

// The virtual destructor makes the type polymorphic. Without it the dynamic type could not be
// found from a Base reference, and a Derived seen through one could not be written in full.
struct Base {
    virtual ~Base() = default;
    int32_t a = 1;
};

struct Derived : Base {
    int32_t b = 2;
};

struct HasBase {
    std::shared_ptr<Base> item;
};

struct WithItem {
    int32_t x = 0;
    int32_t Item() const { return 42; }  // an item accessor, never a member
};

struct Floats {
    float f = 0;
    Efloat ef;
    Edouble ed;
};

// Each member starts non-empty, so a test can tell a member that was reset by the input from one
// that was left alone.
struct Nullable {
    std::vector<int32_t> list{1};
    std::map<std::string, int32_t> dict{{"k", 1}};
    Inner inner{1, "x"};
    std::shared_ptr<Inner> ptr = std::make_shared<Inner>();
};

// An engine object inside a boxed value.
struct Marker : engine::Object {
    int32_t level = 3;
};

// Must stay out of SetUpTestSuite: the test for undescribed classes relies on the registry not
// knowing this type.
struct Unregistered {
    int32_t x = 0;
};

// The std::map orders its keys with operator<, so Eint itself has to be comparable here. The
// second member covers an unordered map with plain integer keys.
struct Keys {
    std::map<Eint, std::string> byEint;
    std::unordered_map<int32_t, int32_t> byInt;
};

class JsonMapperTest : public ::testing::Test {
  protected:
    // Runs once, before the first test of the suite. A type missing here makes the mapper throw as
    // soon as a test uses it, as Unregistered shows.
    static void SetUpTestSuite() {
        RegisterMappedFixtures();
        engine::TypeRegistry& reg = engine::TypeRegistry::Global();
        reg.Class<Protected>("Protected").Field("n", &Protected::n).Field("s", &Protected::s);
        reg.Class<Node>("Node").Field("next", &Node::next).Field("v", &Node::v);
        reg.Class<Base>("Base").Field("a", &Base::a);
        // The inherited member a is listed again for Derived, next to its own b. The tests expect
        // both in the output.
        reg.Class<Derived>("Derived").Field("a", &Derived::a).Field("b", &Derived::b);
        reg.Class<HasBase>("HasBase").Field("item", &HasBase::item);
        // Item is registered as a property on purpose of the check that the mapper still leaves it
        // out of the text.
        reg.Class<WithItem>("WithItem").Property("Item", &WithItem::Item).Field("x", &WithItem::x);
        reg.Class<Floats>("Floats").Field("f", &Floats::f).Field("ef", &Floats::ef).Field("ed", &Floats::ed);
        reg.Class<Nullable>("Nullable")
            .Field("list", &Nullable::list)
            .Field("dict", &Nullable::dict)
            .Field("inner", &Nullable::inner)
            .Field("ptr", &Nullable::ptr);
        reg.Class<Marker>("Marker").Field("level", &Marker::level);
        reg.Class<Keys>("Keys").Field("byEint", &Keys::byEint).Field("byInt", &Keys::byInt);
    }
    // Runs after a failed test too, so an exporter left behind by an early return cannot change
    // the output of the next test.
    void TearDown() override {
        JsonMapper::UnregisterExporters();
        JsonMapper::UnregisterImporters();
    }
};

// Builds the value shared by the writing and the reading test. The member none is left unset so
// that an empty pointer is covered as well; a changed value here must also be changed in the
// expected text of the writing test.
Every FilledEvery() {
    Every e;
    // Tag has no assignment of its own: with level 4 it reads "t4", and with level 9 another test
    // sees "t9".
    e.SetLevel(4);
    e.i = -5;
    e.l = int64_t{1} << 40;
    e.d = 0.1;
    e.f = 0.5f;
    e.b = true;
    e.s = "a\"b\n中";
    e.u8 = 200;
    e.i8 = -8;
    e.i16 = -300;
    e.u16 = 60000;
    e.u32 = 4000000000u;
    // 18446744073709551615 is above the int64_t maximum, so it comes back intact only if the
    // unsigned form is kept all the way.
    e.u64 = UINT64_MAX;
    e.c = u'中';
    e.dec = engine::Decimal::FromDouble(12.5);
    using namespace std::chrono;
    // Gives 9 March 2024, 13:05:07. The day and month differ, so the expected "03/09/2024
    // 13:05:07" also fixes the month-first order.
    e.when = engine::DateTime(sys_days(year(2024) / 3 / 9)) + hours(13) + minutes(5) + seconds(7);
    e.e8 = ByteEnum::Three;
    e.e64 = LongEnum::MinusOne;
    e.ei = 5;
    e.es = "ab";
    e.ef = 0.25f;
    e.edb = true;
    e.list = {1, 2};
    e.inners = {{1, "x"}};
    e.byName = {{"k", 1}};
    e.byInt = {{1, "one"}, {2, "two"}};
    e.inner = {3, "y"};
    e.ptr = std::make_shared<Inner>(Inner{9, "p"});
    // This member is made by the mapper's own untyped read, so a fault in that read also fails the
    // tests that use this helper.
    e.tree = JsonMapper::ToObject(std::string(R"({"t":[1,2.5]})"));
    e.any = Value(ValueMap{{"x", Value(1)}, {"y", Value(ValueList{Value("z"), Value(true)})}});
    return e;
}

// ---- Writing

TEST_F(JsonMapperTest, WritesEveryMemberKindInItsForm) {
    // The whole text is compared, so member order, number forms and escapes all count. The enum
    // value MinusOne appears as 18446744073709551615, the unsigned reading of its 64 bits, and the
    // unset pointer appears as "".
    EXPECT_EQ(
        JsonMapper::ToJson(FilledEvery()),
        R"({"Level":4,"Tag":"t4","i":-5,"l":1099511627776,"d":0.1,"f":0.5,"b":true,"s":"a\"b\n\u4E2D",)"
        R"("u8":200,"i8":-8,"i16":-300,"u16":60000,"u32":4000000000,"u64":18446744073709551615,)"
        R"("c":"\u4E2D","dec":12.5,"when":"03/09/2024 13:05:07","e8":3,"e64":18446744073709551615,)"
        R"("ei":5,"es":"ab","ef":0.25,"edb":true,"list":[1,2],"inners":[{"a":1,"b":"x"}],"byName":{"k":1},)"
        R"("byInt":{"1":"one","2":"two"},"inner":{"a":3,"b":"y"},"ptr":{"a":9,"b":"p"},"none":"",)"
        R"("tree":{"t":[1,2.5]},"any":{"x":1,"y":["z",true]}})");
}

TEST_F(JsonMapperTest, ReadsEveryMemberKindBack) {
    const Every source = FilledEvery();
    const std::string text = JsonMapper::ToJson(source);
    const Every e = JsonMapper::ToObject<Every>(text);
    // Equal text on the second write covers all written members at once. The checks after it look
    // at the values themselves, since a wrongly read value could still print the same.
    EXPECT_EQ(JsonMapper::ToJson(e), text);
    EXPECT_EQ(e.Level(), 4);
    EXPECT_EQ(e.u64, UINT64_MAX);
    EXPECT_EQ(e.c, u'中');
    EXPECT_EQ(e.dec, engine::Decimal::FromDouble(12.5));
    EXPECT_EQ(e.when, source.when);
    EXPECT_EQ(e.e64, LongEnum::MinusOne);  // written as its unsigned bits
    EXPECT_EQ(static_cast<int32_t>(e.ei), 5);
    EXPECT_EQ(static_cast<std::string>(e.es), "ab");
    EXPECT_EQ(static_cast<float>(e.ef), 0.25f);
    EXPECT_TRUE(static_cast<bool>(e.edb));
    EXPECT_EQ(e.byInt, source.byInt);
    // Stops the test before the next line dereferences the pointer. The comparison there is
    // between the two Inner objects, as reading creates a new one.
    ASSERT_TRUE(e.ptr);
    EXPECT_EQ(*e.ptr, *source.ptr);
    EXPECT_EQ(e.none, nullptr);  // "" reads back as an empty pointer
    EXPECT_EQ(e.any, source.any);
}

TEST_F(JsonMapperTest, TopLevelValueMustBeAnArrayOrAnObject) {
    // The refusal is about the top level only; the same number is fine as a list element, as the
    // next checks show.
    EXPECT_EQ(Failure([] { JsonMapper::ToJson(5); }), "Can't add a value here");
    EXPECT_EQ(Failure([] { JsonMapper::ToJson("abc"); }), "Can't add a value here");
    EXPECT_EQ(JsonMapper::ToJson(std::vector<int32_t>{1, 2}), "[1,2]");
    EXPECT_EQ(JsonMapper::ToJson(std::map<std::string, double>{{"a", 1.0}}), R"({"a":1.0})");
    // A dynamic value writes itself without the writer's checks, a list of them with commas.
    EXPECT_EQ(JsonMapper::ToJson(JsonData(5)), "5");
    EXPECT_EQ(JsonMapper::ToJson(std::vector<JsonData>{JsonData(1), JsonData("x")}), R"([1,"x"])");
    // A failure leaves the shared writer to the next call.
    EXPECT_EQ(JsonMapper::ToJson(Inner{1, "b"}), R"({"a":1,"b":"b"})");
}

TEST_F(JsonMapperTest, ProtectedMembersAreWrittenAsTheirPlainValues) {
    Protected p;
    p.n = 5;
    p.s = "ab";
    EXPECT_EQ(JsonMapper::ToJson(p), R"({"n":5,"s":"ab"})");
    const Protected back = JsonMapper::ToObject<Protected>(R"({"n":5,"s":"ab"})");
    EXPECT_EQ(static_cast<int32_t>(back.n), 5);
    EXPECT_EQ(static_cast<std::string>(back.s), "ab");
}

// Every protected type writes its plain value and reads it back through its conversion.
template <class T, class P>
void ExpectProtectedRoundTrip(P plain, const std::string& text) {
    // A list of one element is used because bare values are refused at the top level. P is deduced
    // from the argument, so callers spell out its type, for example int32_t{-7}, and the cast at
    // the end goes back to exactly that type.
    const std::vector<T> list{T(plain)};
    // All protected types share these lines, so the trace names the one that failed.
    SCOPED_TRACE(engine::TypeOf<T>().fullName);
    EXPECT_EQ(JsonMapper::ToJson(list), "[" + text + "]");
    const auto back = JsonMapper::ToObject<std::vector<T>>("[" + text + "]");
    // Guards the access to back[0]. On failure it leaves just this helper, and the remaining types
    // are still checked.
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(static_cast<P>(back[0]), plain);
}

TEST_F(JsonMapperTest, EveryProtectedTypeRoundTrips) {
    ExpectProtectedRoundTrip<Eint>(int32_t{-7}, "-7");
    ExpectProtectedRoundTrip<ESint>(int32_t{2147483647}, "2147483647");
    // This is -(2^50), too large for 32 bits, so a conversion that went through int32_t would be
    // noticed.
    ExpectProtectedRoundTrip<Elong>(int64_t{-(int64_t{1} << 50)}, "-1125899906842624");
    ExpectProtectedRoundTrip<Enlong>(int64_t{1} << 62, "4611686018427387904");
    ExpectProtectedRoundTrip<Efloat>(1.5f, "1.5");
    ExpectProtectedRoundTrip<Edouble>(0.1, "0.1");
    ExpectProtectedRoundTrip<Estring>(std::string("中文"), R"("\u4E2D\u6587")");
    ExpectProtectedRoundTrip<Encrypt::EstringHard>(std::string("hard"), R"("hard")");
    ExpectProtectedRoundTrip<EDint>(int32_t{-1}, "-1");
    ExpectProtectedRoundTrip<EDlong>(int64_t{1} << 40, "1099511627776");
    ExpectProtectedRoundTrip<EDdouble>(-2.25, "-2.25");
    ExpectProtectedRoundTrip<EDHdouble>(1e100, "1E+100");
    ExpectProtectedRoundTrip<EDbool>(true, "true");
    // Integers widen into the conversions of the wider protected types.
    EXPECT_EQ(static_cast<int64_t>(JsonMapper::ToObject<std::vector<Elong>>("[5]")[0]), 5);
    EXPECT_EQ(static_cast<double>(JsonMapper::ToObject<std::vector<Edouble>>("[5]")[0]), 5.0);
    // 5000000000 does not fit int32_t, so the reader delivers it as a 64-bit integer. Efloat must
    // accept that source as well as the 32-bit one.
    EXPECT_EQ(static_cast<float>(JsonMapper::ToObject<std::vector<Efloat>>("[5000000000]")[0]), 5e9f);
}

TEST_F(JsonMapperTest, FloatsAreWrittenAsDoublesAndFractionsReadBack) {
    Floats f;
    f.f = 0.5f;
    // The float nearest to 0.1 becomes 0.10000000149011612 when widened to double, and that is
    // what gets written. Narrowing it on the way back gives the same float again. The double
    // member holds 0.1 itself and keeps the short form.
    f.ef = 0.1f;
    f.ed = 0.1;
    const std::string text = JsonMapper::ToJson(f);
    EXPECT_EQ(text, R"({"f":0.5,"ef":0.10000000149011612,"ed":0.1})");
    const Floats back = JsonMapper::ToObject<Floats>(text);
    EXPECT_EQ(back.f, 0.5f);
    EXPECT_EQ(static_cast<float>(back.ef), 0.1f);
    // The text has 3 without a fraction, which the reader reports as an integer, so this covers
    // the step from integer to float.
    EXPECT_EQ(JsonMapper::ToObject<Floats>(R"({"f":3,"ef":2})").f, 3.0f);
    // Beyond the float range is an overflow, for plain and protected floats alike.
    EXPECT_THROW(JsonMapper::ToObject<Floats>(R"({"f":1e39})"), engine::OverflowError);
    // 1e39 is a valid double, but the largest float is about 3.4e38. The failure therefore comes
    // from the narrowing and not from the reader.
    EXPECT_THROW(JsonMapper::ToObject<Floats>(R"({"ef":-1e39})"), engine::OverflowError);
}

TEST_F(JsonMapperTest, EnumsOfEachWidthRoundTrip) {
    // Hides the enum type behind std::function, so enums of different widths fit in one vector and
    // go through one loop.
    struct Case {
        std::function<std::string()> write;
        std::string text;
        std::function<bool(const std::string&)> readsBack;
    };
    // Takes the enum type from its argument and captures the value by copy, because the two
    // functions outlive this call. at(0) throws on an empty result instead of reading past the
    // end.
    const auto c = [](auto value, std::string text) {
        using E = decltype(value);
        return Case{
            [value] { return JsonMapper::ToJson(std::vector<E>{value}); }, "[" + text + "]",
            [value](const std::string& t) { return JsonMapper::ToObject<std::vector<E>>(t).at(0) == value; }};
    };
    // The values sit at or near the edges of the underlying types. For example, 4000000000 needs
    // an unsigned 32-bit type and 1099511627776 needs 64 bits.
    const std::vector<Case> cases{
        c(ByteEnum::Three, "3"),
        c(SByteEnum::MinusTwo, "-2"),
        c(ShortEnum::Low, "-300"),
        c(UShortEnum::High, "60000"),
        c(IntEnum::Seven, "7"),
        c(UIntEnum::Big, "4000000000"),
        c(LongEnum::Huge, "1099511627776"),
        c(LongEnum::MinusOne, "18446744073709551615"),
        c(ULongEnum::Max, "18446744073709551615"),
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.write(), k.text);
        EXPECT_TRUE(k.readsBack(k.text)) << k.text;
    }
    // A signed 64-bit enum is written in unsigned form, yet plain -1 is accepted too. Both texts
    // lead to the same value.
    EXPECT_TRUE(JsonMapper::ToObject<std::vector<LongEnum>>("[-1]").at(0) == LongEnum::MinusOne);
}

TEST_F(JsonMapperTest, DictionariesWriteKeysAsTextAndReadThemBack) {
    const std::map<int32_t, int32_t> byInt{{1, 10}, {2, 20}};
    // JSON names are strings, so the integer key 1 is written as "1" and parsed again when the
    // target's key type is an integer.
    EXPECT_EQ(JsonMapper::ToJson(byInt), R"({"1":10,"2":20})");
    EXPECT_EQ((JsonMapper::ToObject<std::map<int32_t, int32_t>>(R"({"1":10,"2":20})")), byInt);

    Keys k;
    k.byEint.emplace(Eint(-3), "m");
    k.byInt[7] = 70;
    const std::string text = JsonMapper::ToJson(k);
    EXPECT_EQ(text, R"({"byEint":{"-3":"m"},"byInt":{"7":70}})");
    const Keys back = JsonMapper::ToObject<Keys>(text);
    ASSERT_EQ(back.byEint.size(), 1u);
    // The key is compared through its plain value, after the size check has made sure that begin()
    // can be dereferenced.
    EXPECT_EQ(static_cast<int32_t>(back.byEint.begin()->first), -3);
    EXPECT_EQ(back.byInt.at(7), 70);

    // Nested lists and dictionaries.
    using Nested = std::map<std::string, std::vector<std::map<int32_t, std::vector<std::string>>>>;
    // As text this is {"a":[{"1":["x","y"]},{}],"b":[]}, so an empty map and an empty list are
    // covered as well as filled ones.
    const Nested nested{{"a", {{{1, {"x", "y"}}}, {}}}, {"b", {}}};
    EXPECT_EQ(JsonMapper::ToObject<Nested>(JsonMapper::ToJson(nested)), nested);
}

TEST_F(JsonMapperTest, DictionaryTargetsKeepEveryMember) {
    // The hash table the launcher reads the app information into.
    const ValueMap ht = JsonMapper::ToObject<ValueMap>(R"({"Count":3,"a":1,"Keys":"k","big":5000000000})");
    // Keys come back in the order of the text, not sorted. The entry named "Keys" is ordinary data
    // even though the table has a method of that name.
    EXPECT_EQ(ht.Keys(), (std::vector<std::string>{"Count", "a", "Keys", "big"}));
    EXPECT_EQ(*ht.Find("a"), Value(1));
    // 5000000000 is past the int32_t range and is stored as int64_t, while the small number before
    // it stays a 32-bit value.
    EXPECT_EQ(*ht.Find("big"), Value(int64_t{5000000000}));
    EXPECT_EQ(JsonMapper::ToJson(ht), R"({"Count":3,"a":1,"Keys":"k","big":5000000000})");
    EXPECT_EQ(JsonMapper::ToObject<ValueMap>(JsonMapper::ToJson(ht)), ht);

    // A repeated name is an error for this target. JsonDataWrapper, tested further down, replaces
    // the earlier value instead.
    EXPECT_EQ(Failure([] { JsonMapper::ToObject<ValueMap>(R"({"a":1,"a":2})"); }),
              "An item with the same key has already been added. Key: a");
    // Keys are converted to the map's key type: "x" is no number at all, and "2147483648" is one
    // above the int32_t maximum, so the two fail with different exceptions.
    EXPECT_THROW((JsonMapper::ToObject<std::map<int32_t, int32_t>>(R"({"x":1})")),
                 engine::InvalidFormatError);
    EXPECT_THROW((JsonMapper::ToObject<std::map<int32_t, int32_t>>(R"({"2147483648":1})")),
                 engine::OverflowError);
}

TEST_F(JsonMapperTest, AHashTableOfManyKeysIsReadInLinearTime) {
    // A server may answer with a huge object before anything can check it: each key's
    // duplicate check and insertion must not scan the keys read so far.
    constexpr int kKeys = 100000;
    std::string text = "{";
    for (int i = 0; i < kKeys; ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    // The duplicate of an early key is placed last, so the failing read has to take in all 100000
    // entries before it can notice it.
    text += ",\"k7\":0}";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Failure([&] { JsonMapper::ToObject<ValueMap>(text); }),
              "An item with the same key has already been added. Key: k7");
    // Cuts off the duplicate and closes the object again, which leaves a valid text with exactly
    // kKeys entries.
    text.replace(text.rfind(",\"k7\":0}"), std::string::npos, "}");
    const ValueMap ht = JsonMapper::ToObject<ValueMap>(text);
    // The measured time covers the failing read and the successful one. Scanning earlier keys for
    // each new one would cost about 5 billion comparisons per read, far beyond the limit below.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(ht.Size(), static_cast<std::size_t>(kKeys));
    EXPECT_EQ(ht.Keys()[kKeys - 1], "k99999");
    EXPECT_EQ(*ht.Find("k54321"), Value(54321));
    EXPECT_LT(seconds, 20.0) << "a scan per key takes minutes here";
}

TEST_F(JsonMapperTest, BoxedValuesHoldWholeTrees) {
    const Value v = JsonMapper::ToObject<Value>(R"({"l":[1,null,2.5,"t",false,{"x":{}}],"n":null})");
    const Value expected(
        ValueMap{{"l", Value(ValueList{Value(1), Value(), Value(2.5), Value("t"), Value(false),
                                       Value(ValueMap{{"x", Value(ValueMap{})}})})},
                 {"n", Value()}});
    EXPECT_EQ(v, expected);
    // Null is written as "", so this text does not read back to an equal value: the second element
    // would return as an empty string.
    EXPECT_EQ(JsonMapper::ToJson(v), R"({"l":[1,"",2.5,"t",false,{"x":{}}],"n":""})");
    EXPECT_EQ(JsonMapper::ToJson(Value(ValueList{Value(1.5f), Value(int64_t{-1})})), "[1.5,-1]");

    // An engine object is written as its registered type, and as "" once destroyed.
    auto marker = std::make_unique<Marker>();
    // The list does not keep the marker alive; the unique_ptr above stays its sole owner. After
    // the reset the same list is written again and must notice that the object is gone.
    const ValueList held{Value(marker.get())};
    EXPECT_EQ(JsonMapper::ToJson(held), R"([{"level":3}])");
    marker.reset();
    EXPECT_EQ(JsonMapper::ToJson(held), R"([""])");
}

TEST_F(JsonMapperTest, JsonDataTreesRoundTrip) {
    const std::string text = R"({"a":[1,2.5,"x",true,{"b":5000000000}],"c":{}})";
    // The sample has no spaces and uses the writer's own number forms, so the output can be
    // compared with the input directly.
    EXPECT_EQ(JsonMapper::ToObject(text).ToJson(), text);
    EXPECT_EQ(JsonMapper::ToObject<JsonData>(text).ToJson(), text);
    EXPECT_EQ(JsonMapper::ToJson(JsonMapper::ToObject<std::vector<JsonData>>("[[1],{\"k\":2}]")),
              R"([[1],{"k":2}])");
    std::istringstream stream(text);
    EXPECT_EQ(JsonMapper::ToObject(stream).ToJson(), text);
    EXPECT_FALSE(JsonMapper::ToObject(std::string()).IsObject());  // an exhausted input gives nothing
}

TEST_F(JsonMapperTest, WrappersAreFilledThroughTheirFactory) {
    const std::string text = R"({"a":[1,null,{"b":"x"}],"a":2.5,"c":true})";
    std::unique_ptr<IJsonWrapper> w = JsonMapper::ToWrapper(JsonDataWrapper::Factory(), text);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->ToJson(), R"({"a":2.5,"c":true})");  // a repeated name replaces the value in place
    EXPECT_EQ(JsonMapper::ToWrapper(JsonDataWrapper::Factory(), "[1,null]")->ToJson(), R"([1,""])");
    // Text without any value gives a null pointer and no exception, so callers have to check the
    // result before using it.
    EXPECT_EQ(JsonMapper::ToWrapper(JsonDataWrapper::Factory(), std::string()), nullptr);

    // The same text is read into the mock. It still has to be consumed without error, but the
    // wrapper reports no type afterwards, so nothing of the content is kept.
    std::unique_ptr<IJsonWrapper> mock = JsonMapper::ToWrapper(JsonMockWrapper::Factory(), text);
    ASSERT_TRUE(mock);
    EXPECT_EQ(mock->GetJsonType(), JsonType::None);
    EXPECT_EQ(JsonMapper::ToJson(JsonDataWrapper(JsonData(3))), "3");
}

// ---- Objects

TEST_F(JsonMapperTest, PropertiesAreReadAndWrittenByWhatTheyAllow) {
    // Tag can only be read, so its value in the text is passed over without an error. The result
    // below is "t9", which follows from Level.
    const Every e = JsonMapper::ToObject<Every>(R"({"Level":9,"Tag":"ignored","Secret":"s","level_":1})");
    EXPECT_EQ(e.Level(), 9);  // a private field is no member: level_ is skipped
    EXPECT_EQ(e.Tag(), "t9");
    EXPECT_EQ(e.secret(), "s");  // write-only: set, never written
    EXPECT_EQ(JsonMapper::ToJson(e).find("Secret"), std::string::npos);
    // An item accessor is never a member.
    EXPECT_EQ(JsonMapper::ToJson(WithItem{}), R"({"x":0})");
}

TEST_F(JsonMapperTest, UnknownMembersAreSkippedUnlessTheReaderSaysOtherwise) {
    const std::string text = R"({"zz":{"deep":[1,{"x":[]}]},"a":4,"b":"k"})";
    // The unknown member comes first and holds nested arrays and objects. It has to be skipped as
    // a whole, or a and b would not be found after it.
    EXPECT_EQ(JsonMapper::ToObject<Inner>(text), (Inner{4, "k"}));
    JsonReader strict(text);
    // The switch belongs to the reader, so it has to be set before the reader is handed to
    // ToObject.
    strict.SkipNonMembers = false;
    EXPECT_EQ(Failure([&] { JsonMapper::ToObject<Inner>(strict); }),
              "The type Fixture.Inner doesn't have the property 'zz'");
}

TEST_F(JsonMapperTest, NullAndEmptyTextGiveDefaults) {
    // [1,null] into an int array gives 0 at the null.
    EXPECT_EQ(JsonMapper::ToObject<std::vector<int32_t>>("[1,null]"), (std::vector<int32_t>{1, 0}));
    // A missing container or object is written as "" and reads back as an empty one.
    Nullable empty;
    // Nullable starts with filled members, so the empty reference value has to be cleared by hand.
    empty.list.clear();
    empty.dict.clear();
    empty.inner = {};
    empty.ptr = nullptr;
    const Nullable a = JsonMapper::ToObject<Nullable>(R"({"list":"","dict":"","inner":"","ptr":""})");
    EXPECT_EQ(JsonMapper::ToJson(a), JsonMapper::ToJson(empty));
    // Null in the text must give the same result as "" for all four kinds of member: list,
    // dictionary, object and pointer.
    const Nullable b = JsonMapper::ToObject<Nullable>(R"({"list":null,"dict":null,"inner":null,"ptr":null})");
    EXPECT_EQ(JsonMapper::ToJson(b), JsonMapper::ToJson(empty));
    EXPECT_EQ(JsonMapper::ToJson(empty), R"({"list":[],"dict":{},"inner":{"a":0,"b":""},"ptr":""})");
    // A member missing from the text keeps its default.
    const Nullable fromEmpty = JsonMapper::ToObject<Nullable>("{}");
    const Nullable defaults;
    // The expected side is a fresh Nullable, so the list must still be [1] and the dictionary must
    // still hold k.
    EXPECT_EQ(JsonMapper::ToJson(fromEmpty), JsonMapper::ToJson(defaults));
}

TEST_F(JsonMapperTest, ObjectsAreWrittenAsTheirDynamicTypeUnlessTypeIsGiven) {
    const Derived d;
    const Base& asBase = d;
    EXPECT_EQ(JsonMapper::ToJson(asBase), R"({"a":1,"b":2})");
    // Fixing the type at the top to Base drops b from the output, although the object is a
    // Derived.
    EXPECT_EQ(JsonMapper::ToJsonWithType<Base>(d), R"({"a":1})");
    HasBase h;
    h.item = std::make_shared<Derived>();
    EXPECT_EQ(JsonMapper::ToJson(h), R"({"item":{"a":1,"b":2}})");
    EXPECT_EQ(JsonMapper::ToJsonWithType(h), R"({"item":{"a":1,"b":2}})");  // below the top, as ToJson
}

TEST_F(JsonMapperTest, DepthIsLimitedOnExport) {
    // Builds the chain from its tail: each round puts a new node in front. A length of 1 gives a
    // single node without a successor, and length n has n - 1 links.
    const auto chain = [](int length) {
        auto head = std::make_shared<Node>();
        for (int i = 1; i < length; ++i) {
            auto n = std::make_shared<Node>();
            n->next = head;
            head = n;
        }
        return head;
    };
    // The top object has depth 0, each member one more; a pointer stands for its node, so
    // node k sits at depth k and its members at k + 1.
    EXPECT_NO_THROW(JsonMapper::ToJson(*chain(100)));
    // With 100 nodes the last one is node 99 and its members are at depth 100, which is still
    // accepted. One more node moves the last members to 101, and the export fails.
    EXPECT_EQ(Failure([&] { JsonMapper::ToJson(*chain(101)); }),
              "Max allowed object depth reached while trying to export from type Node");
    // A cycle ends in the same error, never in a stack overflow.
    auto loop = std::make_shared<Node>();
    loop->next = loop;
    EXPECT_EQ(Failure([&] { JsonMapper::ToJson(*loop); }),
              "Max allowed object depth reached while trying to export from type Node");
    // The node holds a shared pointer to itself, so its count would never reach zero. Clearing the
    // link lets it be freed.
    loop->next = nullptr;

    // Plain lists: 100 levels below the top succeed, 101 fail.
    Value nested = Value(ValueList{});
    // Each round wraps the value in one more list, so the first, empty list ends up 100 levels
    // below the top. The extra wrap after the first check makes it 101.
    for (int i = 0; i < 100; ++i) nested = Value(ValueList{nested});
    EXPECT_NO_THROW(JsonMapper::ToJson(nested));
    nested = Value(ValueList{nested});
    EXPECT_EQ(Failure([&] { JsonMapper::ToJson(nested); }),
              "Max allowed object depth reached while trying to export from type "
              "System.Collections.Generic.List`1[System.Object]");
}

// ---- Bad input: a clear error, and the caller's target untouched

TEST_F(JsonMapperTest, TextsThatDoNotFitTheTargetFailClearly) {
    struct Case {
        std::string text;
        std::function<void(const std::string&)> read;
        std::string message;
    };
    // Only the type of sample matters; its value is never used. The result of the read is thrown
    // away because these cases are about the exception.
    const auto into = [](auto sample) {
        return [](const std::string& t) { JsonMapper::ToObject<decltype(sample)>(t); };
    };
    // Numbers that do not fit fail in two ways. Where an importer exists, its own range check
    // speaks, as for 300 into uint8_t. Where none applies, the mapper reports "Can't assign", as
    // for 5000000000 into a 32-bit member. The full messages are compared, including the type
    // names.
    const std::vector<Case> cases{
        {R"({"a":1})", into(std::vector<int32_t>{}),
         "Type System.Collections.Generic.List`1[System.Int32] can't act as an object"},
        {R"([1])", into(Inner{}), "Type Fixture.Inner can't act as an array"},
        {R"({"a":"x"})", into(Inner{}), "Can't assign value 'x' (type System.String) to type System.Int32"},
        {R"({"a":1.5})", into(Inner{}), "Can't assign value '1.5' (type System.Double) to type System.Int32"},
        {R"({"a":5000000000})", into(Inner{}),
         "Can't assign value '5000000000' (type System.Int64) to type System.Int32"},
        {R"([300])", into(std::vector<uint8_t>{}),
         "Value was either too large or too small for an unsigned byte."},
        {R"([-1])", into(std::vector<uint32_t>{}), "Value was either too large or too small for a UInt32."},
        {R"([18446744073709551615])", into(std::vector<int64_t>{}),
         "Can't assign value '18446744073709551615' (type System.UInt64) to type System.Int64"},
        {R"([18446744073709551615])", into(Value{}),
         "Can't assign value '18446744073709551615' (type System.UInt64) to type System.Object"},
        {R"([300])", into(std::vector<ByteEnum>{}),
         "Can't assign value '300' (type System.Int32) to type Fixture.ByteEnum"},
        {R"(["ab"])", into(std::vector<char16_t>{}), "String must be exactly one character long."},
        {R"(["13/01/2024 00:00:00"])", into(std::vector<engine::DateTime>{}),
         "String '13/01/2024 00:00:00' was not recognized as a valid DateTime."},
        {R"([true])", into(std::vector<EDint>{}),
         "Can't assign value 'True' (type System.Boolean) to type EDint"},
        {R"([[1]])", into(std::vector<std::string>{}), "Type System.String can't act as an array"},
        {R"([1e30])", into(std::vector<engine::Decimal>{}),
         "Value was either too large or too small for a Decimal."},
    };
    for (const Case& c : cases) EXPECT_EQ(Failure([&] { c.read(c.text); }), c.message) << c.text;

    Inner target{7, "kept"};
    // Here b is read successfully before a fails, so a partly filled object has existed. It is
    // never returned, the assignment does not take place, and target keeps its old value.
    EXPECT_ANY_THROW(target = JsonMapper::ToObject<Inner>(R"({"b":"new","a":"x"})"));
    EXPECT_EQ(target, (Inner{7, "kept"}));
}

TEST_F(JsonMapperTest, NestingBeyondTheReaderLimitFailsWithoutCrashing) {
    // 600 levels are more than the 512 the reader accepts, so the reader stops first, whichever
    // target is being filled.
    const std::string deep = std::string(600, '[') + std::string(600, ']');
    EXPECT_THROW(JsonMapper::ToObject<Value>(deep), JsonException);
    EXPECT_THROW(JsonMapper::ToObject<JsonData>(deep), JsonException);
    EXPECT_THROW(JsonMapper::ToObject<Inner>("{\"zz\":" + deep + "}"), JsonException);  // skipping too
    EXPECT_THROW(JsonMapper::ToWrapper(JsonDataWrapper::Factory(), deep), JsonException);
}

TEST_F(JsonMapperTest, UndescribedClassesAreAProgrammingError) {
    EXPECT_EQ(Failure([] { JsonMapper::ToJson(Unregistered{}); }),
              "The type (anonymous namespace).Unregistered is not described in the type registry");
    // An empty object is enough to fail, so the missing description is noticed even when there are
    // no members to look up.
    EXPECT_THROW(JsonMapper::ToObject<Unregistered>("{}"), std::logic_error);
}

// ---- Exporters and importers

TEST_F(JsonMapperTest, BuiltInImportersConvertWithChecks) {
    EXPECT_EQ(JsonMapper::ToObject<std::vector<int64_t>>("[-3]"), std::vector<int64_t>{-3});
    // The first number arrives as a 32-bit integer and the second as an unsigned 64-bit one, so
    // one list exercises two conversions into uint64_t.
    EXPECT_EQ(JsonMapper::ToObject<std::vector<uint64_t>>("[3,18446744073709551615]"),
              (std::vector<uint64_t>{3, UINT64_MAX}));
    // 4000000000 does not fit int32_t, so it arrives as int64_t and is narrowed to uint32_t after
    // a range check.
    EXPECT_EQ(JsonMapper::ToObject<std::vector<uint32_t>>("[4000000000]"),
              std::vector<uint32_t>{4000000000u});
    EXPECT_EQ(JsonMapper::ToObject<std::vector<int16_t>>("[-32768]"), std::vector<int16_t>{-32768});
    EXPECT_EQ(JsonMapper::ToObject<std::vector<double>>("[2]"), std::vector<double>{2.0});
    EXPECT_EQ(JsonMapper::ToObject<std::vector<char16_t>>(R"(["\u4E2D"])"), std::vector<char16_t>{u'中'});
    // The three numbers arrive as a double, a 32-bit and a 64-bit integer. The last is odd and
    // above 2^53, so a detour through double would change its final digit.
    const auto dec = JsonMapper::ToObject<std::vector<engine::Decimal>>("[0.1,7,12345678901234567]");
    EXPECT_EQ(dec.at(0).ToString(), "0.1");
    EXPECT_EQ(dec.at(1).ToString(), "7");
    EXPECT_EQ(dec.at(2).ToString(), "12345678901234567");
}

TEST_F(JsonMapperTest, CustomExportersAndImportersComeAfterThePlainTypes) {
    // The exporter writes a string in place of the whole object, so the list element becomes "x!"
    // with no braces.
    JsonMapper::RegisterExporter<Inner>([](const Inner& v, JsonWriter& w) { w.Write(v.b + "!"); });
    JsonMapper::RegisterExporter<int32_t>([](const int32_t&, JsonWriter& w) { w.Write("never"); });
    EXPECT_EQ(JsonMapper::ToJson(std::vector<Inner>{{1, "x"}}), R"(["x!"])");
    EXPECT_EQ(JsonMapper::ToJson(std::vector<int32_t>{1}), "[1]");  // plain ints are written before exporters

    // An importer belongs to a pair of types: what the text supplies and what the target needs.
    // This one lets a JSON string stand where an Inner is expected.
    JsonMapper::RegisterImporter<std::string, Inner>([](const std::string& s) { return Inner{1, s}; });
    EXPECT_EQ(JsonMapper::ToObject<std::vector<Inner>>(R"(["q"])"), (std::vector<Inner>{{1, "q"}}));
    // 300 & 0xFF is 44. The built-in conversion would reject 300, so getting 44 shows that the
    // registered one is used in its place.
    JsonMapper::RegisterImporter<int32_t, uint8_t>(
        [](const int32_t& v) { return static_cast<uint8_t>(v & 0xFF); });
    EXPECT_EQ(JsonMapper::ToObject<std::vector<uint8_t>>("[300]"),
              std::vector<uint8_t>{44});  // replaces the base one

    JsonMapper::UnregisterExporters();
    JsonMapper::UnregisterImporters();
    EXPECT_EQ(JsonMapper::ToJson(std::vector<Inner>{{1, "x"}}), R"([{"a":1,"b":"x"}])");
    // Unregistering removes the custom importer but leaves the built-in one, so 300 is out of
    // range again.
    EXPECT_THROW(JsonMapper::ToObject<std::vector<uint8_t>>("[300]"), engine::OverflowError);
}

TEST_F(JsonMapperTest, WritesIntoTheCallersWriter) {
    JsonWriter writer;
    // The layout is a setting of the writer and has to be chosen before the mapper writes into it.
    // The text stays in the writer afterwards.
    writer.PrettyPrint = true;
    JsonMapper::ToJson(Inner{1, "b"}, writer);
    EXPECT_EQ(writer.ToString(), "\n{\n    \"a\" : 1,\n    \"b\" : \"b\"\n}");
}

TEST_F(JsonMapperTest, CachedRecordsDescribeTheType) {
    const ArrayMetadata& list = JsonMapper::GetArrayMetadata(engine::TypeOf<std::vector<Inner>>());
    EXPECT_TRUE(list.IsList);
    EXPECT_FALSE(list.IsArray);
    // Types are compared by address, which works because TypeOf returns the same description
    // object for the same type.
    EXPECT_EQ(list.ElementType, &engine::TypeOf<Inner>());
    const ObjectMetadata& dict = JsonMapper::GetObjectMetadata(engine::TypeOf<ValueMap>());
    EXPECT_TRUE(dict.IsDictionary);
    EXPECT_EQ(dict.ElementType, &engine::TypeOf<Value>());
    const ObjectMetadata& every = JsonMapper::GetObjectMetadata(engine::TypeOf<Every>());
    EXPECT_FALSE(every.IsDictionary);
    // Every is no dictionary and has no element type of its own, so the record names JsonData
    // here.
    EXPECT_EQ(every.ElementType, &engine::TypeOf<JsonData>());
    EXPECT_TRUE(every.Properties.at("Tag").Info->flavor == engine::MemberInfo::Flavor::Property);
    EXPECT_TRUE(every.Properties.at("inner").IsField);
    EXPECT_EQ(every.Properties.count("level_"), 0u);
    // Callers may hold on to the reference: asking again gives the same record at the same
    // address.
    EXPECT_EQ(&JsonMapper::GetObjectMetadata(engine::TypeOf<Every>()), &every);  // kept for the process
}

}  // namespace
