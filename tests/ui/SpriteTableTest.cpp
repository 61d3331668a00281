/*
 * Checks a list of named sprites that is turned into a lookup table on first use. Both lookup
 * calls can trigger that build; later edits to the list stay invisible until InitDict runs again.
 * Errors for duplicates and misses are read from the fixture's log.
 */
#include "ui/controls/SpriteTable.h"

#include <gtest/gtest.h>

#include "fixtures/WorldFixture.h"

using engine::LogKind;
using engine::Sprite;

class SpriteTableTest : public WorldFixture {
protected:
    // Each call makes a distinct object, so comparing pointers tells a from a2 whatever their
    // names.
    std::shared_ptr<Sprite> NewSprite(const std::string& name) { return std::make_shared<Sprite>(name, nullptr); }
    SpriteTable* table = world.CreateObject("Sprites")->AddComponent<SpriteTable>();
};

TEST_F(SpriteTableTest, LookupsBuildTheTableOnceAndKeepTheFirstOfADuplicate) {
    auto a = NewSprite("a"), b = NewSprite("b"), a2 = NewSprite("a2");
    table->SpriteList = {{"zeta", a}, {"alpha", b}, {"zeta", a2}};
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_EQ(table->GetSprite("zeta", true), a);
    ASSERT_EQ(log.Count(LogKind::Error), 1u);
    EXPECT_EQ(log.Lines()[0].text, "SpriteTable中有重复的Name" "zeta");
    EXPECT_EQ(table->GetMainSprite(), a) << "the first entry of the list, not of the hash order";
    // Still one error: had GetMainSprite built the table again, the duplicate "zeta" would have
    // been logged a second time.
    EXPECT_EQ(log.Count(LogKind::Error), 1u);
}

TEST_F(SpriteTableTest, MissingSpritesAreLoggedOnlyWhenAsked) {
    table->SpriteList = {{"a", NewSprite("a")}};
    EXPECT_EQ(table->GetSprite("b", false), nullptr);
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_EQ(table->GetSprite("b", true), nullptr);
    ASSERT_EQ(log.Count(LogKind::Error), 1u);
    EXPECT_EQ(log.Lines()[0].text, "没有此sprite" "b");
}

TEST_F(SpriteTableTest, MainSpriteOfAFreshOrEmptyTable) {
    auto first = NewSprite("first");
    table->SpriteList = {{"one", first}, {"two", NewSprite("second")}};
    // No GetSprite came before this, so GetMainSprite has to build the table itself.
    EXPECT_EQ(table->GetMainSprite(), first);
    auto* empty = world.CreateObject("Empty")->AddComponent<SpriteTable>();
    EXPECT_EQ(empty->GetMainSprite(), nullptr);
    table->SpriteList.insert(table->SpriteList.begin(), {"zero", NewSprite("zero")});
    EXPECT_EQ(table->GetMainSprite(), first) << "unseen until InitDict";
    table->InitDict();
    EXPECT_EQ(table->GetMainSprite()->Name(), "zero");
}
