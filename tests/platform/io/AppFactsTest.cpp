/*
 * Checks which texts pass as an app identifier and how that identifier is loaded from a file in
 * the package folder. The load reports through its returned text, which is empty on success, and a
 * failed load leaves the identifier set before untouched. AppFacts is static state, so the load
 * test resets it first and last.
 */
#include "platform/io/AppFacts.h"

#include <gtest/gtest.h>

#include "fixtures/ScopedTempDir.h"

using engine::AppFacts;

TEST(AppFactsTest, IsIdentifierTakesOnlyDottedNamesOfLettersDigitsAndUnderscores) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"com.example.game", true}, {"a.b", true},          {"com.Example_2.g9", true},
        {"", false},                {"game", false},        {"com..game", false},
        {".com.game", false},       {"com.game.", false},   {"com.2game", false},
        {"com._game", false},       {"com.ga-me", false},   {"com.game&x=1", false},
        {"com/game.x", false},      {"com.game\n", false},  {"com.gäme", false},
    };
    for (const Case& c : cases) EXPECT_EQ(AppFacts::IsIdentifier(c.text), c.valid) << '"' << c.text << '"';
}

TEST(AppFactsTest, TheIdentifierIsReadFromThePackageOnlyWhenItIsOne) {
    ScopedTempDir dir{"facts"};
    AppFacts::ResetForTest();
    AppFacts::SetPackagePath(dir.Path().string());
    AppFacts::SetIdentifier("com.before.set");
    EXPECT_NE(AppFacts::LoadIdentifierFromPackage().find("has no"), std::string::npos);
    EXPECT_EQ(AppFacts::Identifier(), "com.before.set");

    // The content begins with a valid identifier, so it is refused only if the whole text is
    // checked.
    dir.Write(AppFacts::kIdentifierFile, "com.example.game&evil=1\n");
    EXPECT_NE(AppFacts::LoadIdentifierFromPackage().find("does not hold an app identifier"), std::string::npos);
    EXPECT_EQ(AppFacts::Identifier(), "com.before.set");

    // The line end is dropped before the check, since IsIdentifier itself refuses "com.game\n".
    dir.Write(AppFacts::kIdentifierFile, "com.example.game\r\n");
    EXPECT_EQ(AppFacts::LoadIdentifierFromPackage(), "");
    EXPECT_EQ(AppFacts::Identifier(), "com.example.game");
    AppFacts::ResetForTest();
}
