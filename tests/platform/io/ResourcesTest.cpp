/*
 * Checks the lookup of resources by a path without extension under a root folder, and templates
 * that are built in code and kept per world. LoadText answers nullopt and LoadTemplate nullptr for
 * what is not there. Both Resources and AppFacts are static state, so the fixture points the root
 * at its own folder and resets both at the end.
 */
#include "platform/io/Resources.h"

#include <gtest/gtest.h>

#include "fixtures/ScopedTempDir.h"
#include "fixtures/WorldFixture.h"
#include "platform/io/AppFacts.h"

using engine::AppFacts;
using engine::Resources;
using engine::SceneObject;

class ResourcesTest : public WorldFixture {
protected:
    ResourcesTest() {
        AppFacts::SetResourcesRoot(dir.Path().string());
        // The names are picked to collide: two files share a base name, a third differs from it
        // only in case, and t.bak.txt would match "t" if names were cut at the first dot. This
        // needs a file system that tells case apart.
        dir.Write("Data/Android/AppSetting.txt", "{\"AppHost\":\"x\"}");
        dir.Write("Data/Android/AppSetting.json", "second");
        dir.Write("Data/Android/appsetting.txt", "wrong case");
        // The explicit length keeps the zero byte in the middle, where a plain C string would end.
        dir.Write("Data/t.bytes", std::string("\x01\x02\x00\x03", 4));
        dir.Write("Data/t.bak.txt", "other base name");
    }
    ~ResourcesTest() override {
        Resources::ResetForTest();
        AppFacts::ResetForTest();
    }
    ScopedTempDir dir{"resources"};
};

TEST_F(ResourcesTest, LoadsByBaseNameWithAnyExtensionOrdinally) {
    // Two files share the base name: the first in ordinal order (".json" < ".txt").
    EXPECT_EQ(Resources::LoadText("Data/Android/AppSetting"), "second");
    EXPECT_EQ(Resources::LoadText("Data/Android/appsetting"), "wrong case");
    EXPECT_EQ(Resources::LoadBytes("Data/t"), (std::vector<std::uint8_t>{1, 2, 0, 3}));
    EXPECT_EQ(Resources::LoadText("Data/Android/Missing"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("Data/Missing/AppSetting"), std::nullopt);
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootNameNothing) {
    dir.Write("../outside.txt", "secret");
    // Several of these would lead to the existing Data/t, yet are refused: the form of the path
    // decides, not where it ends up.
    for (const char* path : {"../outside", "/etc/passwd", "Data/../Data/t", "Data//t", "Data\\t", "./Data/t", ""})
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
}

TEST_F(ResourcesTest, TemplatesAreBuiltOncePerWorldAndHidden) {
    int builds = 0;
    Resources::RegisterTemplate("Window_NativeLoading", [&](SceneObject& root) {
        ++builds;
        root.GetWorld().CreateObject("MessageRoot", &root);
    });
    EXPECT_EQ(Resources::LoadTemplate("Nothing"), nullptr);
    SceneObject* t = Resources::LoadTemplate("Window_NativeLoading");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->IsTemplate());
    EXPECT_EQ(t->Name(), "Window_NativeLoading");
    EXPECT_EQ(Resources::LoadTemplate("Window_NativeLoading"), t);
    EXPECT_EQ(builds, 1);
    // Neither the template nor its child can be found in the world; only the copy made by
    // Instantiate shows them.
    EXPECT_EQ(world.Find("Window_NativeLoading"), nullptr);
    EXPECT_EQ(world.Find("MessageRoot"), nullptr);
    SceneObject* copy = world.Instantiate(*t);
    EXPECT_NE(copy->Find("MessageRoot"), nullptr);

    // LoadTemplate takes no world: the newly made one becomes the one it builds for, so the
    // builder runs a second time.
    engine::World other;
    EXPECT_NE(Resources::LoadTemplate("Window_NativeLoading"), t);
    EXPECT_EQ(builds, 2);
}

TEST_F(ResourcesTest, ListsFilesAndTemplatesOfAFolder) {
    Resources::RegisterTemplate("Data/Panel", [](SceneObject&) {});
    // Panel comes from the template and the others from files; the subfolder Android is not
    // listed.
    EXPECT_EQ(Resources::List("Data"), (std::vector<std::string>{"Panel", "t", "t.bak"}));
    // Three files give two names, since the .json and .txt of AppSetting share one.
    EXPECT_EQ(Resources::List("Data/Android"), (std::vector<std::string>{"AppSetting", "appsetting"}));
}

TEST(AppFactsTest, StreamingAssetsAddressIsInsideThePackage) {
    AppFacts::SetPackagePath("/opt/app/package");
    EXPECT_EQ(AppFacts::StreamingAssetsPath(), "jar:file:///opt/app/package!/assets");
    AppFacts::SetStreamingAssetsPath("jar:file:///other.apk!/assets");
    EXPECT_EQ(AppFacts::StreamingAssetsPath(), "jar:file:///other.apk!/assets");
    AppFacts::OpenURL("market://details");
    AppFacts::Quit();
    EXPECT_EQ(AppFacts::OpenedUrls(), (std::vector<std::string>{"market://details"}));
    EXPECT_TRUE(AppFacts::QuitRequested());
    AppFacts::ResetForTest();
    EXPECT_FALSE(AppFacts::QuitRequested());
    EXPECT_TRUE(AppFacts::OpenedUrls().empty());
}
