/*
 * Checks the settings component of a window at four points: the defaults it starts with, the
 * numbers behind its enumerations, the lookup of bound objects by name, and what a clone carries
 * over. The first three need little more than one object in the fixture's world. The cloning test
 * builds a small scene with one tween controller in the window's tree, one on the window itself
 * and one outside it, because handles into the cloned tree must follow the clone while other
 * handles must not.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <type_traits>

#include "fixtures/WorldFixture.h"
#include "ui/controls/WindowView.h"

using engine::SceneObject;

class WindowViewTest : public WorldFixture {};

TEST_F(WindowViewTest, ANewWindowHasTheDefaultSettings) {
    auto* view = world.CreateObject("Window")->AddComponent<WindowView>();
    EXPECT_EQ(view->Depth, DepthType::NormalWindow);
    EXPECT_TRUE(view->SetToCurrentWin);
    EXPECT_EQ(view->Explain, "");
    EXPECT_TRUE(view->OpenAniList.empty());
    EXPECT_TRUE(view->CloseAniList.empty());
    EXPECT_EQ(view->CloseEvent, CloseWinType::Disable);
    EXPECT_EQ(view->DisplayType, WinDisplayType::UnfullSreen);
}

TEST_F(WindowViewTest, EnumerationsHaveTheirExactValues) {
    // The underlying type is pinned at compile time because Default takes the lowest 32-bit value,
    // which a narrower type could not hold.
    static_assert(std::is_same_v<std::underlying_type_t<DepthType>, std::int32_t>);
    EXPECT_EQ(static_cast<std::int32_t>(DepthType::Default), INT32_MIN);
    // Default sorts below even LobbyBase, which is -1, so it cannot collide with a real depth when
    // depths are compared.
    EXPECT_LT(DepthType::Default, DepthType::LobbyBase);
    const std::pair<DepthType, int> depths[] = {
        {DepthType::LobbyBase, -1}, {DepthType::FloorWindow, 0},     {DepthType::NormalWindow, 1},
        {DepthType::TopWindow, 2},  {DepthType::TopBattleWindow, 3}, {DepthType::OverlayWindow, 4},
    };
    for (const auto& [depth, value] : depths) EXPECT_EQ(static_cast<int>(depth), value);

    // These numbers are pinned one by one, so inserting or reordering an enumerator fails here
    // even when code that uses the names still compiles.
    EXPECT_EQ(static_cast<int>(CloseUIEvent::None), 0);
    EXPECT_EQ(static_cast<int>(CloseUIEvent::CloseAll), 1);
    EXPECT_EQ(static_cast<int>(CloseUIEvent::CloseCurrent), 2);
    EXPECT_EQ(static_cast<int>(CloseUIEvent::HideCurrent), 3);
    EXPECT_EQ(static_cast<int>(CloseActionType::None), 0);
    EXPECT_EQ(static_cast<int>(CloseActionType::OpenHide), 1);
    EXPECT_EQ(static_cast<int>(CloseActionType::NotCloseChild), 2);
    EXPECT_EQ(static_cast<int>(CloseWinType::Disable), 0);
    EXPECT_EQ(static_cast<int>(CloseWinType::Destroy), 1);
    EXPECT_EQ(static_cast<int>(WinDisplayType::UnfullSreen), 0);
    EXPECT_EQ(static_cast<int>(WinDisplayType::FullScreen), 1);
}

TEST_F(WindowViewTest, IsFoundAsAViewBindingTable) {
    SceneObject* window = world.CreateObject("Window");
    SceneObject* title = world.CreateObject("Title", window);
    auto* view = window->AddComponent<WindowView>();
    view->ObjList = {{"Title", title}};
    // The lookup asks for the base type and must return the WindowView itself, which makes the
    // window's name table reachable by code that knows just UIViewBase.
    UIViewBase* found = window->GetComponent<UIViewBase>();
    ASSERT_EQ(found, view);
    EXPECT_EQ(found->GetCommon<SceneObject>("Title"), title);
}

TEST_F(WindowViewTest, AClonedWindowKeepsItsSettingsAndItsTweenListsPointAtTheClone) {
    SceneObject* window = world.CreateObject("Window");
    SceneObject* panel = world.CreateObject("Panel", window);
    SceneObject* outside = world.CreateObject("Outside");
    auto* open = panel->AddComponent<UIAnimationBaseCtrl>();
    auto* close = window->AddComponent<UIAnimationBaseCtrl>();
    auto* foreign = outside->AddComponent<UIAnimationBaseCtrl>();
    auto* view = window->AddComponent<WindowView>();
    view->ObjList = {{"Panel", panel}};
    view->Depth = DepthType::TopBattleWindow;
    view->SetToCurrentWin = false;
    view->Explain = "背包";
    // The three entries cover the three cases of remapping: a controller inside the window's tree,
    // one outside it, and an empty handle that must keep its place in the list.
    view->OpenAniList = {engine::MakeHandle(open), engine::MakeHandle(foreign), {}};
    view->CloseAniList = {engine::MakeHandle(close)};
    view->CloseEvent = CloseWinType::Destroy;
    view->DisplayType = WinDisplayType::FullScreen;

    auto* copy = world.Instantiate(*view);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, view);
    // Panel is the window's one child, so child 0 of the clone is the counterpart of Panel.
    SceneObject& copyPanel = copy->Transform().GetChild(0).Owner();
    EXPECT_EQ(copy->Depth, DepthType::TopBattleWindow);
    EXPECT_FALSE(copy->SetToCurrentWin);
    EXPECT_EQ(copy->Explain, "背包");
    EXPECT_EQ(copy->CloseEvent, CloseWinType::Destroy);
    EXPECT_EQ(copy->DisplayType, WinDisplayType::FullScreen);
    ASSERT_EQ(copy->OpenAniList.size(), 3u);
    EXPECT_EQ(copy->OpenAniList[0].Get(), copyPanel.GetComponent<UIAnimationBaseCtrl>());
    EXPECT_EQ(copy->OpenAniList[1].Get(), foreign) << "a controller outside the window stays";
    EXPECT_FALSE(copy->OpenAniList[2]);
    ASSERT_EQ(copy->CloseAniList.size(), 1u);
    // The closing controller sits on the window object itself, so the root of the tree has to be
    // remapped as well as its children.
    EXPECT_EQ(copy->CloseAniList[0].Get(), copy->Owner().GetComponent<UIAnimationBaseCtrl>());
    EXPECT_EQ(copy->GetCommon<SceneObject>("Panel"), &copyPanel) << "the bindings are remapped too";
    // The template keeps its own.
    EXPECT_EQ(view->OpenAniList[0].Get(), open);
    EXPECT_EQ(view->CloseAniList[0].Get(), close);
}
