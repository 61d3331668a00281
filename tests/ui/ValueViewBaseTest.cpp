/*
 * Checks how ValueViewBase turns named text values into integers, floats, booleans and strings.
 * The parsing tests store one value under the name v, rebuild the lookup with InitObjDic and read
 * the value back through a typed getter. The last test fills the list without that call and checks
 * what duplicate and unbound names log and return.
 */
#include "ui/controls/ValueViewBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fixtures/WorldFixture.h"

using engine::LogKind;

class ValueViewBaseTest : public WorldFixture {
protected:
    // Rebuilds the lookup by hand after each new value, so one view can serve a whole table of
    // cases.
    ValueViewBase* With(const std::string& value) {
        view->ObjList = {{"v", value}};
        view->InitObjDic();
        return view;
    }
    ValueViewBase* view = world.CreateObject("Values")->AddComponent<ValueViewBase>();
};

TEST_F(ValueViewBaseTest, GetintParsesDecimalIntegersOnly) {
    // Space around the number and one sign are accepted, but the rest must be digits: 12ab gives
    // 0, not 12. 2147483648 is one past the int maximum and gives 0 instead of wrapping.
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"42", 42},     {" -12 ", -12},        {"+7", 7},        {"\t8\n", 8},          {"12ab", 0},
                 {"1.5", 0},     {"", 0},               {"- 3", 0},       {"+-3", 0},            {"0x10", 0},
                 {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"2147483648", 0}, {"1e3", 0}};
    for (const Case& c : cases) EXPECT_EQ(With(c.text)->Getint("v"), c.value) << '"' << c.text << '"';
    EXPECT_EQ(log.Count(LogKind::Error), 0u) << "a value that does not parse is not logged";
}

TEST_F(ValueViewBaseTest, GetfloatParsesWithADotWhateverTheLocale) {
    struct Case {
        const char* text;
        float value;
    } cases[] = {{"1.5", 1.5f}, {" -0.25 ", -0.25f}, {"+2e3", 2000}, {".5", 0.5f},     {"3.", 3},
                 {"1,5", 0},    {"1.5x", 0},         {"", 0},        {"inf", 0},       {"nan", 0},
                 {"1e-400", 0}, {"7", 7}};
    for (const Case& c : cases) EXPECT_EQ(With(c.text)->Getfloat("v"), c.value) << '"' << c.text << '"';
    EXPECT_EQ(With("Infinity")->Getfloat("v"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(With("1e50")->Getfloat("v"), std::numeric_limits<float>::infinity()) << "beyond float: an infinity";
    EXPECT_TRUE(std::isnan(With("NaN")->Getfloat("v")));
}

TEST_F(ValueViewBaseTest, GetboolIsTrueOnlyForTrueAndOne) {
    struct Case {
        const char* text;
        bool value;
    } cases[] = {{"true", true}, {"1", true}, {"True", false}, {"TRUE", false}, {"0", false},
                 {"", false},    {" 1", false}, {"yes", false}};
    for (const Case& c : cases) EXPECT_EQ(With(c.text)->Getbool("v"), c.value) << '"' << c.text << '"';
}

TEST_F(ValueViewBaseTest, UnboundNamesAreLoggedAndGiveTheDefault) {
    view->ObjList = {{"a", "x"}, {"a", "y"}};
    // The first read builds the lookup and so logs the duplicate; the earlier entry wins, x over
    // y. Later reads do not build it again, or this message would turn up among the four errors
    // below.
    EXPECT_EQ(view->Getstring("a"), "x");
    ASSERT_EQ(log.Count(LogKind::Error), 1u);
    EXPECT_EQ(log.Lines().back().text, "ViewObj有重复的Name:a");
    log.Clear();
    EXPECT_EQ(view->Getstring("missing"), "");
    EXPECT_EQ(view->Getint("missing"), 0);
    EXPECT_EQ(view->Getfloat("missing"), 0);
    EXPECT_FALSE(view->Getbool("missing"));
    const auto errors = log.OfKind(LogKind::Error);
    ASSERT_EQ(errors.size(), 4u);
    for (const auto& e : errors) EXPECT_EQ(e.text, "没有绑定此物体:[missing]");
}
