#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/JsonData.h"
#include "foundation/JsonException.h"
#include "foundation/JsonReader.h"
#include "foundation/JsonWriter.h"
#include "platform/core/Value.h"

namespace {

JsonData Parse(const std::string& text) {
    JsonReader r(text);
    return JsonData::Read(r);
}

template <class Fn>
std::string Failure(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no failure";
}

TEST(JsonDataTest, MembersKeepInsertionOrderAndReplaceInPlace) {
    JsonData obj;
    obj["b"] = 1;
    obj["a"] = "x";
    obj["c"] = true;
    EXPECT_EQ(obj.ToJson(), R"({"b":1,"a":"x","c":true})");
    obj["b"] = 2.5;
    EXPECT_EQ(obj.ToJson(), R"({"b":2.5,"a":"x","c":true})");
    EXPECT_EQ(obj.Keys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(obj[0].ToJson(), "2.5");  // by position in insertion order
    obj[1] = JsonData(int64_t{7});
    EXPECT_EQ(obj.ToJson(), R"({"b":2.5,"a":7,"c":true})");
}

TEST(JsonDataTest, LargeObjectsFindMembersByName) {
    JsonData obj;
    for (int i = 0; i < 1000; ++i) obj[std::to_string(i)] = i;
    obj["500"] = -1;  // replaced in place
    EXPECT_EQ(obj.Count(), 1000);
    EXPECT_EQ(obj[500].GetInt(), -1);
    EXPECT_TRUE(obj.RemoveMember("3"));
    EXPECT_FALSE(obj.ContainsKey("3"));
    EXPECT_EQ(static_cast<int>(std::as_const(obj)["999"]), 999);
    obj.Insert(0, "first", 0);
    EXPECT_EQ(obj.Keys().front(), "first");
    EXPECT_EQ(obj["4"].GetInt(), 4);
}

TEST(JsonDataTest, NestedChangeDropsEveryCachedText) {
    JsonData root = Parse(R"({"a":{"b":[1,2]},"c":3})");
    EXPECT_EQ(root.ToJson(), R"({"a":{"b":[1,2]},"c":3})");
    JsonData& inner = root["a"]["b"];
    JsonData& middle = root["a"];
    EXPECT_EQ(middle.ToJson(), R"({"b":[1,2]})");

    struct Step {
        const char* label;
        std::function<void()> change;
        const char* expected;
    };
    const std::vector<Step> steps = {
        {"add to a nested array", [&] { inner.Add(3); }, R"({"a":{"b":[1,2,3]},"c":3})"},
        {"assign an element", [&] { inner[0] = "x"; }, R"({"a":{"b":["x",2,3]},"c":3})"},
        {"remove an element", [&] { inner.RemoveAt(1); }, R"({"a":{"b":["x",3]},"c":3})"},
        {"set a scalar", [&] { inner[0].SetInt(9); }, R"({"a":{"b":[9,3]},"c":3})"},
        {"switch a kind", [&] { inner.SetJsonType(JsonType::Object); }, R"({"a":{"b":{}},"c":3})"},
        {"add a member", [&] { inner["k"] = false; }, R"({"a":{"b":{"k":false}},"c":3})"},
        {"clear", [&] { inner.Clear(); }, R"({"a":{"b":{}},"c":3})"},
        {"move a value out", [&] { JsonData taken = std::move(middle["b"]); }, R"({"a":{"b":""},"c":3})"},
    };
    for (const auto& s : steps) {
        (void)root.ToJson();  // cache at both levels before each change
        (void)middle.ToJson();
        s.change();
        EXPECT_EQ(root.ToJson(), s.expected) << s.label;
        EXPECT_EQ(middle.ToJson(), JsonData(middle).ToJson()) << s.label;  // a copy has no cache
    }
}

// Read builds each container in scratch lists and moves it to its final place; whatever
// path a value took (a small or a large outermost array taking the scratch buffer over, an
// array behind others, members of a large object), a change deep inside reaches the
// cached text of every container above it.
TEST(JsonDataTest, ReadTreesPassNestedChangesUp) {
    std::string big = "[";
    for (int i = 0; i < 40000; ++i) big += std::to_string(i) + ",";
    big += "[0]]";
    std::string wide = "{";
    for (int i = 0; i < 40; ++i) wide += "\"k" + std::to_string(i) + "\":[" + std::to_string(i) + "],";
    wide += "\"k7\":[70]}";  // a repeated name replaces the earlier value in its place
    struct Case {
        const char* label;
        std::string text;
        std::function<JsonData&(JsonData&)> deepest;  // an array holding one int
    };
    const std::vector<Case> cases = {
        {"first nested array", R"([[1],{"a":[2]}])", [](JsonData& r) -> JsonData& { return r[0]; }},
        {"array in an object behind others", R"([[1],{"a":[2]}])",
         [](JsonData& r) -> JsonData& { return r[1]["a"]; }},
        {"large outermost array", big, [](JsonData& r) -> JsonData& { return r[40000]; }},
        {"large object", wide, [](JsonData& r) -> JsonData& { return r["k7"]; }},
        {"deep chain", std::string(300, '[') + "5" + std::string(300, ']'),
         [](JsonData& r) -> JsonData& {
             JsonData* p = &r;
             for (int i = 0; i < 299; ++i) p = &(*p)[0];
             return *p;
         }},
    };
    for (const auto& c : cases) {
        JsonData root = Parse(c.text);
        JsonData& deepest = c.deepest(root);
        ASSERT_EQ(deepest.Count(), 1) << c.label;
        const std::string before = root.ToJson();
        EXPECT_EQ(before, JsonData(root).ToJson()) << c.label;
        deepest[0].SetInt(-1);
        const std::string after = root.ToJson();
        EXPECT_NE(after, before) << c.label;
        EXPECT_EQ(after, JsonData(root).ToJson()) << c.label;  // a copy has no cache
    }
    EXPECT_EQ(Parse(wide)["k7"].ToJson(), "[70]");
    EXPECT_EQ(Parse(wide).Keys().size(), 40u);
}

TEST(JsonDataTest, CopiesAreDeepAndMovesLeaveNone) {
    JsonData a = Parse(R"({"list":[1,{"x":2}]})");
    JsonData b = a;
    b["list"][1]["x"] = 3;
    EXPECT_EQ(a.ToJson(), R"({"list":[1,{"x":2}]})");
    EXPECT_EQ(b.ToJson(), R"({"list":[1,{"x":3}]})");

    JsonData c = std::move(b);
    EXPECT_EQ(b.GetJsonType(), JsonType::None);
    c["list"].Add(4);  // the moved tree still drops its cache
    EXPECT_EQ(c.ToJson(), R"({"list":[1,{"x":3},4]})");

    // A value moved into its own descendant is copied there.
    JsonData& deep = a["list"][1]["x"];
    deep = std::move(a);
    EXPECT_EQ(a.ToJson(), R"({"list":[1,{"x":{"list":[1,{"x":2}]}}]})");

    // A child moved into its ancestor replaces it.
    JsonData d = Parse(R"({"k":[1,[2]]})");
    d = std::move(d["k"][1]);
    EXPECT_EQ(d.ToJson(), "[2]");
}

TEST(JsonDataTest, EqualityComparesKindAndValue) {
    JsonData array = Parse("[1]");
    JsonData object = Parse("{}");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* label;
        JsonData a;
        JsonData b;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"int", 1, 1, true},
        {"int differs", 1, 2, false},
        {"int and long", 1, int64_t{1}, false},
        {"int and double", 1, 1.0, false},
        {"text", "a", std::string("a"), true},
        {"bool", true, false, false},
        {"NaN", nan, nan, true},
        {"zeros", 0.0, -0.0, true},
        {"none", JsonData(), JsonData(), true},
        {"copies of an array", array, array, false},
        {"copies of an object", object, object, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.a.Equals(c.b), c.equal) << c.label;
    EXPECT_TRUE(array.Equals(array));
    EXPECT_TRUE(object.Equals(object));
}

TEST(JsonDataTest, ConversionsRefuseOtherKinds) {
    const JsonData i = 1;
    const JsonData l = int64_t{1};
    const JsonData d = 1.0;
    const JsonData s = "1";
    const JsonData b = true;
    EXPECT_EQ(static_cast<int32_t>(i), 1);
    EXPECT_EQ(static_cast<int64_t>(l), 1);
    EXPECT_EQ(static_cast<double>(d), 1.0);
    EXPECT_EQ(static_cast<std::string>(s), "1");
    EXPECT_TRUE(static_cast<bool>(b));

    struct Case {
        std::function<void()> convert;
        const char* message;
    };
    const std::vector<Case> cases = {
        {[&] { (void)static_cast<double>(i); }, "Instance of JsonData doesn't hold a double"},
        {[&] { (void)static_cast<int32_t>(l); }, "Instance of JsonData doesn't hold an int"},
        {[&] { (void)static_cast<int64_t>(i); }, "Instance of JsonData doesn't hold a long"},
        {[&] { (void)static_cast<std::string>(i); }, "Instance of JsonData doesn't hold a string"},
        {[&] { (void)static_cast<bool>(s); }, "Instance of JsonData doesn't hold a boolean"},
        {[&] { (void)b.GetDouble(); }, "JsonData instance doesn't hold a double"},
        {[&] { (void)d.GetInt(); }, "JsonData instance doesn't hold an int"},
        {[&] { (void)i.GetLong(); }, "JsonData instance doesn't hold a long"},
        {[&] { (void)i.GetString(); }, "JsonData instance doesn't hold a string"},
        {[&] { (void)i.GetBoolean(); }, "JsonData instance doesn't hold a boolean"},
    };
    for (const auto& c : cases) {
        try {
            c.convert();
            ADD_FAILURE() << c.message << ": no failure";
        } catch (const JsonInvalidCast& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(JsonDataTest, ContainerMisuse) {
    JsonData array = Parse("[1]");
    JsonData object = Parse("{\"a\":1}");
    JsonData none;
    JsonData number = 5;
    const JsonData& constObject = object;
    EXPECT_EQ(Failure([&] { array["a"]; }), "Instance of JsonData is not a dictionary");
    EXPECT_EQ(Failure([&] { number.Keys(); }), "Instance of JsonData is not a dictionary");
    EXPECT_EQ(Failure([&] { object.Add(1); }), "Instance of JsonData is not a list");
    EXPECT_EQ(Failure([&] { number.Add(1); }), "Instance of JsonData is not a list");
    EXPECT_EQ(Failure([&] { (void)none.Count(); }), "The JsonData instance has to be initialized first");
    EXPECT_EQ(Failure([&] { none[0]; }), "The JsonData instance has to be initialized first");
    EXPECT_EQ(Failure([&] { number[0]; }), "The JsonData instance has to be initialized first");
    EXPECT_THROW(array[1], std::out_of_range);
    EXPECT_THROW(array[-1], std::out_of_range);
    EXPECT_THROW(constObject["missing"], std::out_of_range);
    EXPECT_THROW(object.Add("a", 2), std::invalid_argument);
    EXPECT_THROW(object.Insert(0, "a", 2), std::invalid_argument);
    EXPECT_THROW(array.Insert(3, 2), std::out_of_range);
    EXPECT_EQ(none.GetJsonType(), JsonType::None);  // the failed position read did not convert it
}

TEST(JsonDataTest, NoneTurnsIntoTheContainerItIsUsedAs) {
    JsonData a;
    a["k"];
    EXPECT_EQ(a.ToJson(), R"({"k":""})");
    JsonData b;
    EXPECT_TRUE(b.Keys().empty());
    EXPECT_TRUE(b.IsObject());
    JsonData c;
    EXPECT_EQ(c.Add("x"), 0);
    EXPECT_TRUE(c.IsArray());
    JsonData d;
    EXPECT_FALSE(d.Contains(1));
    EXPECT_EQ(d.ToJson(), "[]");
    const JsonData e;
    EXPECT_TRUE(e.Elements().empty());
    EXPECT_TRUE(e.Members().empty());
    EXPECT_FALSE(e.ContainsKey("k"));
}

TEST(JsonDataTest, ListAndDictionaryOperations) {
    JsonData list;
    list.Add(1);
    list.Add("two");
    list.Insert(0, 0);
    list.Insert(3, 3.5);
    EXPECT_EQ(list.ToJson(), R"([0,1,"two",3.5])");
    EXPECT_EQ(list.IndexOf("two"), 2);
    EXPECT_TRUE(list.Contains(3.5));
    EXPECT_FALSE(list.Contains(int64_t{1}));
    EXPECT_TRUE(list.Remove(1));
    EXPECT_FALSE(list.Remove(1));
    EXPECT_EQ(list.ToJson(), R"([0,"two",3.5])");
    int count = 0;
    for (const JsonData& item : list.Elements()) count += item.IsString() ? 1 : 0;
    EXPECT_EQ(count, 1);

    JsonData dict;
    dict.Add("b", 1);
    dict.Add("c", 2);
    dict.Insert(0, "a", 0);
    dict.RemoveAt(1);
    EXPECT_EQ(dict.ToJson(), R"({"a":0,"c":2})");
    std::string names;
    for (const auto& [name, value] : dict.Members()) names += name + "=" + value.ToString() + ";";
    EXPECT_EQ(names, "a=0;c=2;");
    dict.Clear();
    EXPECT_EQ(dict.ToJson(), "{}");
}

TEST(JsonDataTest, WrapsOnlyTheFivePlainKinds) {
    EXPECT_EQ(JsonData::FromObject(engine::Value(true)).ToJson(), "true");
    EXPECT_EQ(JsonData::FromObject(engine::Value(2.5)).ToJson(), "2.5");
    EXPECT_EQ(JsonData::FromObject(engine::Value(int32_t{7})).GetJsonType(), JsonType::Int);
    EXPECT_EQ(JsonData::FromObject(engine::Value(int64_t{7})).GetJsonType(), JsonType::Long);
    EXPECT_EQ(JsonData::FromObject(engine::Value("t")).ToJson(), "\"t\"");
    for (const engine::Value& other :
         {engine::Value(), engine::Value(1.5f), engine::Value(engine::ValueList{})}) {
        EXPECT_EQ(Failure([&] { JsonData::FromObject(other); }),
                  "Unable to wrap the given object with JsonData");
    }
}

TEST(JsonDataTest, TextsOfEachKind) {
    struct Case {
        JsonData value;
        const char* json;
        const char* text;
    };
    const std::vector<Case> cases = {
        {JsonData(), "\"\"", "Uninitialized JsonData"},
        {true, "true", "True"},
        {false, "false", "False"},
        {3.0, "3.0", "3"},
        {1e20, "1E+20", "1E+20"},
        {2.5, "2.5", "2.5"},
        {-7, "-7", "-7"},
        {int64_t{1} << 40, "1099511627776", "1099511627776"},
        {"a\"b", "\"a\\\"b\"", "a\"b"},
        {static_cast<const char*>(nullptr), "\"\"", ""},
        {Parse("[1,null,[]]"), "[1,\"\",[]]", "JsonData array"},
        {Parse("{\"a\":null}"), "{\"a\":\"\"}", "JsonData object"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToJson(), c.json) << c.text;
        EXPECT_EQ(c.value.ToString(), c.text) << c.json;
    }
}

TEST(JsonDataTest, WritingIntoACallersWriter) {
    JsonData scalar = 5;
    JsonWriter w;
    ASSERT_TRUE(w.Validate);
    scalar.ToJson(w);  // a top-level scalar: refused by a validating writer, not here
    EXPECT_EQ(w.ToString(), "5");
    EXPECT_TRUE(w.Validate);

    JsonData bad = Parse("[1]");
    bad.Add(std::numeric_limits<double>::infinity());
    JsonWriter w2;
    EXPECT_THROW(bad.ToJson(w2), JsonException);
    EXPECT_TRUE(w2.Validate);  // restored when the write fails too

    JsonWriter pretty;
    pretty.PrettyPrint = true;
    Parse(R"({"ab":[1],"c":{}})").ToJson(pretty);
    EXPECT_EQ(pretty.ToString(), "\n{\n    \"ab\" : [\n        1\n    ],\n    \"c\"  : {\n    }\n}");
}

TEST(JsonDataTest, ReadingFromAReader) {
    EXPECT_EQ(Parse(R"({"a":1,"b":2,"a":3})").ToJson(), R"({"a":3,"b":2})");
    EXPECT_EQ(Parse("").GetJsonType(), JsonType::None);
    EXPECT_EQ(Parse(R"([9223372036854775807, 2147483648, 1, 1.5, "s", true, null])").ToJson(),
              R"([9223372036854775807,2147483648,1,1.5,"s",true,""])");
    EXPECT_EQ(Parse(R"([2147483648])")[0].GetJsonType(), JsonType::Long);
    EXPECT_EQ(Failure([] { Parse("[9223372036854775808]"); }),
              "Number out of range '9223372036854775808' for JsonData");

    JsonReader two("[1] {\"k\":[]}");
    EXPECT_EQ(JsonData::Read(two).ToJson(), "[1]");
    EXPECT_EQ(JsonData::Read(two).ToJson(), R"({"k":[]})");
    EXPECT_EQ(JsonData::Read(two).GetJsonType(), JsonType::None);
}

TEST(JsonDataTest, TextRoundTrip) {
    const std::string text =
        R"({"name":"\u4E2D\uD83D\uDE00\n","list":[1,-2,3.25,1E-07,true,false,{},[]],"big":-9223372036854775808,)"
        R"("obj":{"x":{"y":[[[]]]}}})";
    const JsonData data = Parse(text);
    EXPECT_EQ(data.ToJson(), text);
    EXPECT_EQ(Parse(data.ToJson()).ToJson(), text);
}

}  // namespace
