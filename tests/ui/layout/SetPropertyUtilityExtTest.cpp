/*
 * Checks the setters that assign a value only if it differs and return whether they did. Colours
 * are compared channel by channel, assets and object handles by identity, and plain structs by
 * value. Most checks come in pairs: the returned flag, and the value afterwards, which must be the
 * new one after a change and the untouched old one otherwise. Handles need live objects, so their
 * test uses a world fixture.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>

#include "fixtures/WorldFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Sprite.h"
#include "ui/layout/SetPropertyUtilityExt.h"

using engine::Color;
using engine::Sprite;

TEST(SetPropertyUtilityExtTest, SetColorAssignsOnlyWhenAChannelDiffers) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        Color current, next;
        bool changed;
    } cases[] = {
        {"equal", {1, 0.5f, 0, 1}, {1, 0.5f, 0, 1}, false},
        {"alpha differs", {1, 0.5f, 0, 1}, {1, 0.5f, 0, 0.99f}, true},
        {"red differs", {0, 0, 0, 0}, {1e-7f, 0, 0, 0}, true},
        {"negative zero equals zero", {0, 0, 0, 0}, {-0.0f, 0, 0, 0}, false},
        {"a NaN channel is always a change", {nan, 0, 0, 1}, {nan, 0, 0, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Color value = c.current;
        EXPECT_EQ(SetPropertyUtilityExt::SetColor(value, c.next), c.changed);
        if (c.changed) {
            // Comparing bytes instead of values lets the NaN case pass when the same NaN was
            // stored, and shows below that a positive zero wasn't replaced by the negative one.
            EXPECT_TRUE(std::memcmp(&value, &c.next, sizeof value) == 0);
        } else {
            EXPECT_TRUE(std::memcmp(&value, &c.current, sizeof value) == 0);
        }
    }
}

TEST(SetPropertyUtilityExtTest, SetClassComparesAssetsByIdentityAndTakesDestroyedOnesForEmpty) {
    auto a = std::make_shared<Sprite>("a", nullptr);
    auto twin = std::make_shared<Sprite>("a", nullptr);  // same settings, another object
    auto gone = std::make_shared<Sprite>("gone", nullptr);
    // The shared pointer itself stays non-null after this; only the sprite it points to is marked
    // as destroyed.
    gone->Destroy();
    struct Case {
        const char* what;
        std::shared_ptr<Sprite> current, next;
        bool changed;
    } cases[] = {
        {"both empty", nullptr, nullptr, false},
        {"empty to a sprite", nullptr, a, true},
        {"same sprite", a, a, false},
        {"another sprite with the same settings", a, twin, true},
        {"a sprite to empty", a, nullptr, true},
        {"destroyed to empty: both count as empty", gone, nullptr, false},
        {"empty to destroyed", nullptr, gone, false},
        {"destroyed to a live sprite", gone, a, true},
        {"destroyed to itself", gone, gone, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<Sprite> value = c.current;
        EXPECT_EQ(SetPropertyUtilityExt::SetClass(value, c.next), c.changed);
        // Pointers are compared here, so in the case from destroyed to empty the variable must
        // still hold the destroyed sprite and not null.
        EXPECT_EQ(value, c.changed ? c.next : c.current);
    }
}

class SetPropertyUtilityExtWorldTest : public WorldFixture {};

TEST_F(SetPropertyUtilityExtWorldTest, SetClassOnHandlesFollowsTheSameRule) {
    engine::Handle<engine::SceneObject> first(world.CreateObject("first"));
    engine::Handle<engine::SceneObject> second(world.CreateObject("second"));
    engine::Handle<engine::SceneObject> value;
    EXPECT_FALSE(SetPropertyUtilityExt::SetClass(value, {}));
    EXPECT_TRUE(SetPropertyUtilityExt::SetClass(value, first));
    EXPECT_FALSE(SetPropertyUtilityExt::SetClass(value, first));
    EXPECT_TRUE(SetPropertyUtilityExt::SetClass(value, second));
    EXPECT_TRUE(value == second);
    world.Destroy(second.Get());
    RunFrames(1);
    // The handle was last set to the second object, which has been destroyed since, so setting it
    // to empty reports no change.
    EXPECT_FALSE(SetPropertyUtilityExt::SetClass(value, {}));  // the destroyed object is empty
}

TEST(SetPropertyUtilityExtTest, SetStructComparesByValue) {
    engine::Vector2 v{1, 2};
    EXPECT_FALSE(SetPropertyUtilityExt::SetStruct(v, engine::Vector2{1, 2}));
    // One differing component is enough for the whole struct to be assigned.
    EXPECT_TRUE(SetPropertyUtilityExt::SetStruct(v, engine::Vector2{1, 3}));
    EXPECT_EQ(v, (engine::Vector2{1, 3}));
}
