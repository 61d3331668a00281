/*
 * Checks how a Part_NumImageShow spreads a number over a fixed row of image slots, one digit
 * sprite to a slot. MakePart builds a part with a chosen number of slots, Init or the static
 * SetNumToSpriteList draws into them, and Row turns the result into a short string to compare. The
 * cases cover clamping, the optional prefix in the first slot, redraws over an earlier number,
 * negative numbers, missing input and cloned parts.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/UiFixture.h"
#include "ui/controls/Part_NumImageShow.h"

using engine::LogKind;
using engine::SceneObject;
using engine::Sprite;
using engine::SpriteImage;
using engine::Vector2;

namespace {

// Sprites without pixels whose names say what they show and whose widths tell them apart:
// the digits 0 to count-1 ("0".."9", 10 + i wide), then "+" (30 wide) at index 10.
Part_NumImageShow::SpriteList DigitSprites(int count) {
    Part_NumImageShow::SpriteList sprites;
    for (int i = 0; i < count; ++i) {
        Sprite::Settings settings;
        settings.rect = {0, 0, i == 10 ? 30.0f : 10.0f + static_cast<float>(i), 20};
        sprites.push_back(std::make_shared<Sprite>(i == 10 ? "+" : std::to_string(i), nullptr, settings));
    }
    return sprites;
}

}  // namespace

class Part_NumImageShowTest : public UiFixture {
  protected:
    // A part with `slots` digit images under its object.
    Part_NumImageShow* MakePart(int slots) {
        SceneObject* root = MakeUi("Num", {0, 0}, {200, 40});
        auto* part = root->AddComponent<Part_NumImageShow>();
        for (int i = 0; i < slots; ++i) {
            // The 5 by 5 start size matches none of the sprites, so ExpectNativeSizes fails if a
            // draw forgets to resize a slot.
            auto* image = MakeUi("Digit" + std::to_string(i), {40.0f * i, 0}, {5, 5}, root)
                              ->AddComponent<SpriteImage>();
            part->m_ImageNumList.push_back(engine::MakeHandle(image));
        }
        return part;
    }

    // The slots as the row shows them: each active slot's sprite name, "-" for a hidden one.
    static std::string Row(const Part_NumImageShow& part) {
        std::string row;
        for (const auto& slot : part.m_ImageNumList) {
            if (!row.empty()) row += ' ';
            // A question mark stands for a slot that is active but has no sprite, which is how
            // MakePart leaves the slots before any draw.
            const SpriteImage* image = slot.Get();
            if (!image->Owner().ActiveSelf())
                row += '-';
            else
                row += image->GetSprite() ? image->GetSprite()->Name() : "?";
        }
        return row;
    }

    // Every active slot has its sprite's native size.
    static void ExpectNativeSizes(const Part_NumImageShow& part) {
        for (const auto& slot : part.m_ImageNumList) {
            const SpriteImage* image = slot.Get();
            // Slots without a visible sprite have no native size to compare with, so they are
            // passed over.
            if (!image->Owner().ActiveSelf() || !image->GetSprite()) continue;
            const engine::Rect& r = image->GetSprite()->GetRect();
            EXPECT_EQ(image->GetUiRect().SizeDelta(), (Vector2{r.width, r.height})) << image->Name();
        }
    }
};

// The limit is the largest number the free slots can hold. Three slots take up to 999, so 1234
// shows 999; with the prefix in the first slot two are left and it shows 99. INT_MAX has ten
// digits: nine slots clamp it to nines, while ten show it in full, although a limit of ten nines
// would not fit a 32-bit int.
TEST_F(Part_NumImageShowTest, DrawsTheNumberClampedToWhatTheSlotsCanShow) {
    struct Case {
        int slots;
        int sprites;
        bool prefix;
        int number;
        const char* row;
    } cases[] = {
        {3, 11, false, 7, "7 - -"},
        {3, 11, false, 42, "4 2 -"},
        {3, 11, false, 1234, "9 9 9"},
        {2, 11, false, 42, "4 2"},
        {2, 11, false, 150, "9 9"},
        {1, 11, false, 0, "0"},
        {3, 11, true, 42, "+ 4 2"},
        {3, 11, true, 1234, "+ 9 9"},
        {3, 10, true, 42, "4 2 -"},  // no prefix sprite: the flag is ignored
        {4, 11, false, 1234, "1 2 3 4"},
        {4, 11, false, 1000, "1 0 0 0"},
        {4, 11, false, 12345, "9 9 9 9"},
        {5, 11, true, 12345, "+ 9 9 9 9"},
        {5, 11, false, 12345, "1 2 3 4 5"},
        {6, 11, false, 12345, "1 2 3 4 5 -"},
        {9, 11, false, INT_MAX, "9 9 9 9 9 9 9 9 9"},
        {10, 11, false, INT_MAX, "2 1 4 7 4 8 3 6 4 7"},
        {3, 5, false, 79, "4 4 -"},  // digits beyond the list show its last sprite
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slots) + " slots, " + std::to_string(c.sprites) + " sprites, " +
                     (c.prefix ? "prefix, " : "") + std::to_string(c.number));
        // Each case gets a new part, so no slot carries over a sprite or a hidden state from the
        // case before.
        Part_NumImageShow* part = MakePart(c.slots);
        part->Init(DigitSprites(c.sprites), c.number, c.prefix);
        EXPECT_EQ(Row(*part), c.row);
        ExpectNativeSizes(*part);
    }
    // Clamping, a prefix flag without a prefix sprite and a sprite list that is too short are all
    // handled without logging an error.
    EXPECT_EQ(log.Count(LogKind::Error), 0u);
}

TEST_F(Part_NumImageShowTest, ARedrawShowsSlotsHiddenBefore) {
    Part_NumImageShow* part = MakePart(4);
    const auto sprites = DigitSprites(11);
    part->Init(sprites, 7, false);
    EXPECT_EQ(Row(*part), "7 - - -");
    // Drawing 7 switched the last three slots off, so the longer number has to switch them on
    // again as well as set their sprites.
    part->Init(sprites, 1234, false);
    EXPECT_EQ(Row(*part), "1 2 3 4");
    // The prefix takes slot 0 and moves the digits one place to the right; the fourth slot, used
    // by 1234, must be hidden again.
    part->Init(sprites, 50, true);
    EXPECT_EQ(Row(*part), "+ 5 0 -");
}

TEST_F(Part_NumImageShowTest, ANegativeNumberHidesThePartAndTheStaticDrawShowsZero) {
    Part_NumImageShow* part = MakePart(3);
    const auto sprites = DigitSprites(11);
    // A negative number switches off the part's own object, and the next number from 0 up has to
    // switch it on again.
    part->Init(sprites, -1, false);
    EXPECT_FALSE(part->Owner().ActiveSelf());
    part->Init(sprites, 5, false);
    EXPECT_TRUE(part->Owner().ActiveSelf());
    EXPECT_EQ(Row(*part), "5 - -");

    // The static form is given only the two lists and has no part to hide, so it draws -42 as 0.
    Part_NumImageShow::SetNumToSpriteList(-42, &part->m_ImageNumList, &sprites, false);
    EXPECT_EQ(Row(*part), "0 - -");
}

TEST_F(Part_NumImageShowTest, OneSpriteGoesIntoTheFirstSlotAlone) {
    Part_NumImageShow* part = MakePart(3);
    part->Init(DigitSprites(11), 123, false);
    // All three slots are active after 123, so the single-sprite form must hide the other two as
    // well as fill the first.
    part->Init(DigitSprites(11)[10]);
    EXPECT_EQ(Row(*part), "+ - -");
    ExpectNativeSizes(*part);
}

TEST_F(Part_NumImageShowTest, WhatWouldIndexAnEmptyListIsLoggedAndChangesNothing) {
    const auto sprites = DigitSprites(11);
    struct Case {
        const char* what;
        int slots;
        Part_NumImageShow::SpriteList sprites;
        bool prefix;
        const char* message;
    } cases[] = {
        {"no sprites", 3, {}, false, "the sprite list is empty"},
        {"no slots", 0, sprites, false, "no image slot is free"},
        {"the only slot taken by the prefix", 1, sprites, true, "no image slot is free"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        Part_NumImageShow* part = MakePart(c.slots);
        // The slots are hidden beforehand so that a draw which activates one before it gives up
        // would be noticed.
        for (const auto& slot : part->m_ImageNumList) slot->Owner().SetActive(false);
        // With one slot and a prefix no slot is left for a digit. The null sprite checked below
        // shows that the prefix is not drawn either, so the refusal comes before anything is
        // written.
        part->Init(c.sprites, 42, c.prefix);
        EXPECT_TRUE(log.Contains(c.message));
        for (const auto& slot : part->m_ImageNumList) {
            EXPECT_FALSE(slot->Owner().ActiveSelf());
            EXPECT_EQ(slot->GetSprite(), nullptr);
        }
    }

    log.Clear();
    // The single-sprite form needs slot 0, so a part without slots gets a message of its own.
    Part_NumImageShow* empty = MakePart(0);
    empty->Init(sprites[1]);
    EXPECT_TRUE(log.Contains("m_ImageNumList is empty"));

    log.Clear();
    Part_NumImageShow* part = MakePart(2);
    // Each call lacks a different list and logs one error, which makes two since the log was
    // cleared.
    Part_NumImageShow::SetNumToSpriteList(42, &part->m_ImageNumList, nullptr, false);
    Part_NumImageShow::SetNumToSpriteList(42, nullptr, &sprites, false);
    EXPECT_EQ(log.Count(LogKind::Error), 2u);
    EXPECT_TRUE(log.Contains("numSpriteList == null || numImageList == null"));
    EXPECT_EQ(Row(*part), "? ?") << "untouched: active, no sprite";
}

TEST_F(Part_NumImageShowTest, AClonedPartDrawsIntoItsOwnSlots) {
    Part_NumImageShow* part = MakePart(3);
    // The clone's handles must lead to its own child images. If they still led to the source's
    // slots, drawing 42 on the copy would give the source's slot 0 a sprite.
    auto* copy = world.Instantiate(*part);
    copy->Init(DigitSprites(11), 42, false);
    EXPECT_EQ(Row(*copy), "4 2 -");
    EXPECT_EQ(part->m_ImageNumList[0]->GetSprite(), nullptr);
    EXPECT_EQ(&copy->m_ImageNumList[0]->Owner().Transform().Parent()->Owner(), &copy->Owner());
}
