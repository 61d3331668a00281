// TUtilityBase's tolerant look-ups (defaults, which failures log and how) and the resource
// loader by folder and name.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "fixtures/ScopedLogCapture.h"
#include "fixtures/ScopedTempDir.h"
#include "fixtures/WorldFixture.h"
#include "foundation/TUtilityBase.h"
#include "platform/core/SceneObject.h"
#include "platform/io/AppFacts.h"
#include "platform/io/Resources.h"

namespace {

using engine::Value;
using engine::ValueKind;
using engine::ValueList;
using engine::ValueMap;

class TUtilityBaseTest : public ::testing::Test {
  protected:
    TUtilityBaseTest()
        : table(ValueMap{{"i", Value("12")},
                         {"n", Value(int32_t{-7})},
                         {"d", Value(12.0)},
                         {"frac", Value("12.5")},
                         {"abc", Value("abc")},
                         {"spaced", Value("  +42 ")},
                         {"big", Value("2147483648")},
                         {"f", Value("1.5e3")},
                         {"nan", Value(std::numeric_limits<float>::quiet_NaN())},
                         {"empty", Value("")},
                         {"null", Value()},
                         {"list", Value(ValueList{Value(1), Value("x")})},
                         {"map", Value(ValueMap{{"k", Value(true)}})}}) {}

    std::size_t Errors() const { return log.Count(engine::LogKind::Error); }

    ScopedLogCapture log;
    Value table;
};

TEST_F(TUtilityBaseTest, IntegerLookUps) {
    struct Case {
        const char* key;
        int32_t expected;
    };
    const Case cases[] = {
        {"i", 12},      {"n", -7},    {"d", 12},  // a double 12 has the text "12"
        {"spaced", 42}, {"frac", -1}, {"abc", -1}, {"big", -1}, {"empty", -1}, {"absent", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(TUtilityBase::TryGetValuei(table, c.key, -1), c.expected) << c.key;
    EXPECT_EQ(Errors(), 0u);  // values that do not parse and absent keys are not failures
}

TEST_F(TUtilityBaseTest, FloatLookUps) {
    EXPECT_EQ(TUtilityBase::TryGetValuef(table, "f", 0.5f), 1500.0f);
    EXPECT_EQ(TUtilityBase::TryGetValuef(table, "frac", 0.5f), 12.5f);
    EXPECT_EQ(TUtilityBase::TryGetValuef(table, "n", 0.5f), -7.0f);
    EXPECT_TRUE(std::isnan(TUtilityBase::TryGetValuef(table, "nan", 0.5f)));
    EXPECT_EQ(TUtilityBase::TryGetValuef(table, "abc", 0.5f), 0.5f);
    EXPECT_EQ(TUtilityBase::TryGetValuef(table, "absent", 0.5f), 0.5f);
    const Value huge(ValueMap{{"v", Value("1e39")}, {"inf", Value("inf")}});
    EXPECT_EQ(TUtilityBase::TryGetValuef(huge, "v", 2.0f), 2.0f);
    EXPECT_EQ(TUtilityBase::TryGetValuef(huge, "inf", 2.0f), 2.0f);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(TUtilityBaseTest, TextLookUps) {
    EXPECT_EQ(TUtilityBase::TryGetValueStr(table, "abc", "def"), "abc");
    EXPECT_EQ(TUtilityBase::TryGetValueStr(table, "n", "def"), "-7");
    EXPECT_EQ(TUtilityBase::TryGetValueStr(table, "empty", "def"), "def");
    EXPECT_EQ(TUtilityBase::TryGetValueStr(table, "absent", "def"), "def");
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(TUtilityBaseTest, ListAndTableLookUps) {
    EXPECT_EQ(TUtilityBase::TryGetValueArr(table, "list").AsList().size(), 2u);
    EXPECT_TRUE(TUtilityBase::TryGetValueArr(table, "absent").IsNull());
    EXPECT_TRUE(TUtilityBase::TryGetValueHash(table, "map").AsMap().Contains("k"));
    EXPECT_TRUE(TUtilityBase::TryGetValueHash(table, "absent").IsNull());
    EXPECT_EQ(Errors(), 0u);

    // The wrong kind is a failure: the list form always logs, the table form when asked.
    EXPECT_TRUE(TUtilityBase::TryGetValueArr(table, "map").IsNull());
    EXPECT_EQ(Errors(), 1u);
    EXPECT_TRUE(TUtilityBase::TryGetValueHash(table, "list", false).IsNull());
    EXPECT_EQ(Errors(), 1u);
    EXPECT_TRUE(TUtilityBase::TryGetValueHash(table, "list").IsNull());
    ASSERT_EQ(Errors(), 2u);
    const std::string line = log.OfKind(engine::LogKind::Error).back().text;
    EXPECT_TRUE(line.ends_with(" == list")) << line;
}

TEST_F(TUtilityBaseTest, FailuresLogMessageKeyAndDefault) {
    const Value missing;
    EXPECT_EQ(TUtilityBase::TryGetValuei(missing, "key", 5), 5);
    EXPECT_EQ(TUtilityBase::TryGetValuef(missing, "key", 2.5f), 2.5f);
    EXPECT_EQ(TUtilityBase::TryGetValueStr(missing, "key", "dflt"), "dflt");
    EXPECT_EQ(TUtilityBase::TryGetValuei(table, "null", 9), 9);  // a null value has no text
    EXPECT_EQ(TUtilityBase::TryGetValuei(Value("not a table"), "key", 3), 3);
    const auto lines = log.OfKind(engine::LogKind::Error);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[0].text.ends_with(" == key = 5")) << lines[0].text;
    EXPECT_TRUE(lines[1].text.ends_with(" == key = 2.5")) << lines[1].text;
    EXPECT_TRUE(lines[2].text.ends_with(" == key = dflt")) << lines[2].text;
    EXPECT_TRUE(lines[3].text.ends_with(" == null = 9")) << lines[3].text;
    EXPECT_GT(lines[0].text.size(), std::string(" == key = 5").size());  // the failure's message leads

    log.Clear();
    EXPECT_EQ(TUtilityBase::TryGetValuei(missing, "key", 5, false), 5);
    EXPECT_EQ(TUtilityBase::TryGetValueStr(missing, "key", "d", false), "d");
    EXPECT_TRUE(TUtilityBase::TryGetValueHash(missing, "key", false).IsNull());
    EXPECT_EQ(Errors(), 0u);
    EXPECT_TRUE(TUtilityBase::TryGetValueArr(missing, "key").IsNull());
    EXPECT_EQ(Errors(), 1u);  // the list form has no switch
}

class LoadResourceFileTest : public WorldFixture {
  protected:
    void SetUp() override {
        root.Write("Data/t.txt", "resource text");
        root.Write("Data/tt.bytes", "other");
        root.Write("Data/Sub/t.txt", "nested");
        root.Write("top.json", "{}");
        engine::AppFacts::SetResourcesRoot(root.Path().string());
        engine::Resources::RegisterTemplate("Data/Window",
                                            [](engine::SceneObject& r) { r.SetName("Window"); });
    }
    void TearDown() override {
        engine::Resources::ResetForTest();
        engine::AppFacts::ResetForTest();
    }
    ScopedTempDir root{"resources"};
};

TEST_F(LoadResourceFileTest, FindsByExactNameInTheFolder) {
    EXPECT_EQ(TUtilityBase::LoadResourceFile("Data", "t").AsText(), "resource text");
    EXPECT_EQ(TUtilityBase::LoadResourceFile("Data", "tt").AsText(), "other");
    EXPECT_EQ(TUtilityBase::LoadResourceFile("", "top").AsText(), "{}");
    const Value window = TUtilityBase::LoadResourceFile("Data", "Window");
    ASSERT_TRUE(window.Is(ValueKind::Object));
    EXPECT_TRUE(window.AsObject());
}

TEST_F(LoadResourceFileTest, OtherNamesAndFoldersGiveNull) {
    EXPECT_TRUE(TUtilityBase::LoadResourceFile("Data", "T").IsNull());  // ordinal, case matters
    EXPECT_TRUE(TUtilityBase::LoadResourceFile("Data", "t.txt").IsNull());
    EXPECT_TRUE(TUtilityBase::LoadResourceFile("Data", "Sub/t").IsNull());
    EXPECT_TRUE(TUtilityBase::LoadResourceFile("Missing", "t").IsNull());
    EXPECT_TRUE(TUtilityBase::LoadResourceFile("../Data", "t").IsNull());
}

}  // namespace
