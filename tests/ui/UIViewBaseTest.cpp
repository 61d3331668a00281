/*
 * Checks how a view component turns its list of named bindings into a lookup table and answers
 * typed requests from it. ObjList is filled by hand, the first lookup builds the table, and
 * GetCommon then returns an object, a component or an asset, or null with or without a logged
 * error. Later changes to the list stay invisible until InitObjDic rebuilds the table, so each
 * test fills the list before its first lookup unless that delay is what it examines.
 */
#include "ui/controls/UIViewBase.h"

#include <gtest/gtest.h>

#include <functional>

#include "fixtures/UiFixture.h"
#include "platform/ui/Material.h"
#include "platform/ui/Mesh.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"

using engine::LogKind;
using engine::Object;
using engine::SceneObject;

class UIViewBaseTest : public UiFixture {
protected:
    // withRect carries a rect and a slider while plain is given neither, so the same request can
    // be tried on an object that has the component and on one that lacks it.
    UIViewBaseTest() {
        view = world.CreateObject("View")->AddComponent<UIViewBase>();
        withRect = MakeUi("WithRect", {0, 0}, {10, 10});
        slider = withRect->AddComponent<engine::Slider>();
        plain = world.CreateObject("Plain");
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& l : log.OfKind(LogKind::Error)) out.push_back(l.text);
        return out;
    }

    UIViewBase* view;
    SceneObject* withRect;
    engine::Slider* slider;
    SceneObject* plain;
    // Declared before sprite because members are initialized in declaration order and the sprite
    // is built from this texture.
    std::shared_ptr<engine::Texture> texture = std::make_shared<engine::Texture>("tex", 4, 4);
    std::shared_ptr<engine::Sprite> sprite = std::make_shared<engine::Sprite>("spr", texture);
    std::shared_ptr<engine::Mesh> mesh = std::make_shared<engine::Mesh>("mesh");
};

TEST_F(UIViewBaseTest, DuplicateNamesAreLoggedOnceAtTheFirstLookupAndTheFirstWins) {
    // The two bindings named A point at different objects, which shows that the first one is kept.
    // B, listed between them, must stay reachable.
    view->ObjList = {{"A", withRect}, {"B", plain}, {"A", plain}};
    EXPECT_TRUE(Errors().empty()) << "nothing happens before the first lookup";
    EXPECT_EQ(view->GetCommon<SceneObject>("A"), withRect);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"ViewObj有重复的Name:A"}));
    EXPECT_EQ(view->GetCommon<SceneObject>("A"), withRect);
    EXPECT_EQ(view->GetCommon<SceneObject>("B"), plain);
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(UIViewBaseTest, GetCommonAnswersByTheRequestedType) {
    // One binding of each kind under its own name, so a case can pair any kind with any requested
    // type.
    view->ObjList = {{"object", withRect}, {"plain", plain},     {"component", slider}, {"sprite", sprite},
                     {"texture", texture}, {"mesh", mesh},       {"empty", nullptr}};
    // The lookup is stored as a function so that it runs inside the loop, after the log has been
    // cleared, and not while the table is being filled. The rows separate two sorts of null: a
    // plain object without a slider gives null silently, while a binding to the slider itself is
    // an error even when a slider is requested, because component requests expect a scene object.
    // An empty binding is silent for assets but an error for a component.
    struct Case {
        const char* what;
        std::function<Object*()> lookup;
        Object* expected;
        const char* error;  // nullptr: no log
    } cases[] = {
        {"transform of an object", [&] { return view->GetCommon<engine::Transform>("object"); }, &withRect->Transform(),
         nullptr},
        {"transform of a component", [&] { return view->GetCommon<engine::Transform>("component"); }, nullptr,
         "强制转换错误,name:component| type:engine::Transform"},
        {"rect of an object with one", [&] { return view->GetCommon<engine::UiRect>("object"); },
         engine::UiRect::Of(*withRect), nullptr},
        {"rect of a plain object", [&] { return view->GetCommon<engine::UiRect>("plain"); }, nullptr, nullptr},
        {"scene object", [&] { return view->GetCommon<SceneObject>("object"); }, withRect, nullptr},
        {"scene object from a component binding", [&] { return view->GetCommon<SceneObject>("component"); }, nullptr,
         "强制转换错误,name:component| type:engine::SceneObject"},
        {"sprite", [&] { return view->GetCommon<engine::Sprite>("sprite"); }, sprite.get(), nullptr},
        {"sprite from an empty binding", [&] { return view->GetCommon<engine::Sprite>("empty"); }, nullptr, nullptr},
        {"sprite from a texture", [&] { return view->GetCommon<engine::Sprite>("texture"); }, nullptr,
         "强制转换错误,name:texture| type:engine::Sprite"},
        {"mesh", [&] { return view->GetCommon<engine::Mesh>("mesh"); }, mesh.get(), nullptr},
        {"component of the object", [&] { return view->GetCommon<engine::Slider>("object"); }, slider, nullptr},
        {"component the object lacks", [&] { return view->GetCommon<engine::Slider>("plain"); }, nullptr, nullptr},
        {"component from a component binding", [&] { return view->GetCommon<engine::Slider>("component"); }, nullptr,
         "强制转换错误,name:component| type:engine::Slider"},
        {"component from an empty binding", [&] { return view->GetCommon<engine::Slider>("empty"); }, nullptr,
         "强制转换错误,name:empty| type:engine::Slider"},
        {"other asset", [&] { return view->GetCommon<engine::Texture>("texture"); }, texture.get(), nullptr},
        {"other asset of the wrong kind", [&] { return view->GetCommon<engine::Texture>("sprite"); }, nullptr,
         "强制转换错误,name:sprite| type:engine::Texture"},
        {"other asset from an empty binding", [&] { return view->GetCommon<engine::Material>("empty"); }, nullptr,
         nullptr},
        {"unbound name", [&] { return view->GetCommon<SceneObject>("nope"); }, nullptr, "没有绑定此物体:[nope]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        EXPECT_EQ(c.lookup(), c.expected);
        // A null error means that an empty log is expected, so an unexpected message fails the
        // silent cases too.
        EXPECT_EQ(Errors(), c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
    }
}

TEST_F(UIViewBaseTest, IsObjExsitAndLaterEntriesNeedARebuild) {
    view->ObjList = {{"A", plain}};
    // This first question builds the table from A alone, which is why the B added below is not
    // found. Asking for a missing name here logs nothing, unlike GetCommon.
    EXPECT_FALSE(view->IsObjExsit("B"));
    EXPECT_TRUE(view->IsObjExsit("A"));
    view->ObjList.push_back({"B", withRect});
    EXPECT_FALSE(view->IsObjExsit("B")) << "the table was built at the first lookup";
    EXPECT_TRUE(Errors().empty());
    view->InitObjDic();
    EXPECT_TRUE(view->IsObjExsit("B"));
    // A size of 2 shows that the rebuild did not count A twice.
    EXPECT_EQ(view->GetObjDict().size(), 2u);
}

TEST_F(UIViewBaseTest, ADestroyedBindingActsAsEmpty) {
    view->ObjList = {{"gone", plain}};
    // Destroyed at once, so no frame has to run before the lookup. The entry stays in the list,
    // and its name still counts as bound: the result is null without the error for an unbound
    // name.
    world.DestroyImmediate(plain);
    EXPECT_EQ(view->GetCommon<SceneObject>("gone"), nullptr);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(UIViewBaseTest, AClonedViewBindsTheClonesObjects) {
    SceneObject* root = world.CreateTemplate("Window");
    SceneObject* child = world.CreateObject("Bar", root);
    auto* templateView = root->AddComponent<UIViewBase>();
    // One binding points inside the template and one at a shared asset. In the copy the first must
    // lead to the copy's own child, while the second keeps the same sprite pointer.
    templateView->ObjList = {{"Bar", child}, {"Sprite", sprite}};
    SceneObject* copy = world.Instantiate(*root);
    auto* copiedView = copy->GetComponent<UIViewBase>();
    EXPECT_EQ(copiedView->GetCommon<SceneObject>("Bar"), &copy->Transform().GetChild(0).Owner());
    EXPECT_EQ(copiedView->GetCommon<engine::Sprite>("Sprite"), sprite.get()) << "assets are shared";
}
