#include "platform/modules/ModuleRuntime.h"

#include <gtest/gtest.h>

using engine::ModuleError;
using engine::ModuleRuntime;
using engine::TypeRegistry;
using engine::Value;

namespace {

TypeRegistry LauncherTypes(std::string tag) {
    TypeRegistry types;
    types.Register("Game.GameLauncher").AddStaticMethod("Launch", [tag](std::vector<Value>& args) {
        return Value(tag + ":" + (args.empty() ? std::string("-") : args[0].ToString()));
    });
    return types;
}

Value Twice(std::vector<Value>& args) { return Value(args.at(0).AsInt32() * 2); }

class ModuleRuntimeTest : public ::testing::Test {
protected:
    ModuleRuntimeTest() { ModuleRuntime::ResetForTest(); }
    ~ModuleRuntimeTest() override { ModuleRuntime::ResetForTest(); }
    ModuleRuntime& rt = ModuleRuntime::Instance();
};

// The message of the error the call throws.
template <class F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const ModuleError& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace

TEST_F(ModuleRuntimeTest, FindsTypesAndMethodsByNameAndInvokes) {
    rt.RegisterModule("Hotfix", LauncherTypes("first"));
    rt.RegisterModule("Other", TypeRegistry{});
    rt.RegisterModule("Hotfix", LauncherTypes("second"));
    ASSERT_EQ(rt.LoadedModules().size(), 3u);
    EXPECT_EQ(rt.LoadedModules()[1]->SimpleName(), "Other");

    const engine::Module& hotfix = rt.FindModule("Hotfix");  // the first loaded of that name
    const auto& method = rt.FindMethod(rt.FindType(hotfix, "Game.GameLauncher"), "Launch");
    EXPECT_EQ(rt.Invoke(method, {Value("entry")}), Value("first:entry"));
}

TEST_F(ModuleRuntimeTest, MissingPiecesAreClearErrors) {
    const engine::Module& m = rt.RegisterModule("Hotfix", LauncherTypes("x"));
    EXPECT_EQ(ErrorOf([&] { rt.FindModule("hotfix"); }), "module \"hotfix\" is not loaded");
    EXPECT_EQ(ErrorOf([&] { rt.FindType(m, "Game.Missing"); }),
              "type \"Game.Missing\" not found in module \"Hotfix\"");
    EXPECT_EQ(ErrorOf([&] { rt.FindMethod(rt.FindType(m, "Game.GameLauncher"), "launch"); }),
              "public method \"launch\" not found in type \"Game.GameLauncher\"");
    engine::MethodInfo instance{"Run", true, false, [](std::vector<Value>&) { return Value(); }};
    EXPECT_EQ(ErrorOf([&] { rt.Invoke(instance, {}); }), "method \"Run\" is not static");
    EXPECT_THROW(rt.LoadFromBytes({}), ModuleError);
}

TEST_F(ModuleRuntimeTest, RegistersFromAModuleDescriptor) {
    static const engine::abi::MethodEntry methods[] = {{"Game.Math", "Twice", &Twice}};
    const engine::abi::ModuleDescriptor good{engine::abi::kModuleAbiVersion, "Hotfix", methods, 1};
    const engine::Module& m = rt.RegisterModule(good);
    const auto& twice = rt.FindMethod(rt.FindType(m, "Game.Math"), "Twice");
    EXPECT_EQ(rt.Invoke(twice, {Value(21)}), Value(42));
    EXPECT_EQ(rt.FindType(m, "Game.Math").SimpleName(), "Math");

    const engine::abi::ModuleDescriptor wrongVersion{99, "Hotfix", methods, 1};
    EXPECT_THROW(rt.RegisterModule(wrongVersion), ModuleError);
    const engine::abi::ModuleDescriptor noName{engine::abi::kModuleAbiVersion, nullptr, methods, 1};
    EXPECT_THROW(rt.RegisterModule(noName), ModuleError);
    EXPECT_EQ(rt.LoadedModules().size(), 1u);
}
