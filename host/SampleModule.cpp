// The sample gameplay module: a shared library (built without a soname) that the content
// packer packs and the start-up chain loads from bytes. Its "Game.GameLauncher"."Launch"
// shows the hand-over: it logs what the shell handed it (the profile tables, the stored
// metadata, which it gives to the module runtime), builds a small screen with the shell's
// components, and asks the app to quit a short while later, so that the player ends by
// itself. The package's own "Hotfix" (SampleHotfix.cpp) stays the native-mode sample.

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/TDebug.h"
#include "launcher/FileBaseUtils.h"
#include "launcher/ProfileLoader.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/io/AppFacts.h"
#include "platform/modules/ModuleAbi.h"
#include "platform/modules/ModuleRuntime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/UiRect.h"
#include "ui/controls/TextButton.h"

namespace {

using engine::SceneObject;
using engine::Vector2;

constexpr int kSecondsShown = 2;  // how long the sample screen stays before the app quits

// "key=value" for each key the table has, in the order asked.
std::string Describe(const engine::ValueMap& table, std::initializer_list<const char*> keys) {
    std::string out;
    for (const char* key : keys) {
        const engine::Value* value = table.Find(key);
        if (!value) continue;
        if (!out.empty()) out += ", ";
        out += std::string(key) + "=" + value->ToString();
    }
    return out.empty() ? std::string("(empty)") : out;
}

void LogProfile() {
    TDebug::LogWarning("Game.GameLauncher: channel settings " +
                       Describe(ProfileLoader::appChannelGroupName2Id(), {"ChannelGroup"}));
    TDebug::LogWarning("Game.GameLauncher: app settings " +
                       Describe(ProfileLoader::appSettingKey2Value(), {"AppHost", "Version", "BundleVersion", "LogicVersion"}));
    TDebug::LogWarning("Game.GameLauncher: app information " +
                       Describe(ProfileLoader::appInfoKey2Value(), {"Version", "BundleVersion", "MetaVersion", "LogicVersion"}));
}

// The stored metadata file goes to the module runtime, as a gameplay module must do before
// its generic code runs; none is stored in the modes without the metadata loader.
void LoadStoredMetadata() {
    const std::string path = FileBaseUtils::AotMetadataPath();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        TDebug::LogWarning("Game.GameLauncher: no stored metadata at " + path);
        return;
    }
    const auto bytes = FileBaseUtils::SyncReadStreamFile(path);
    if (!bytes) {
        TDebug::LogWarning("Game.GameLauncher: the stored metadata at " + path + " cannot be read");
        return;
    }
    const auto& record = engine::ModuleRuntime::Instance().LoadSupplementaryMetadata(*bytes);
    std::string check;
    if (const engine::Value* expected = ProfileLoader::appInfoKey2Value().Find("MetaHash"))
        check = expected->ToString() == record.sha256 ? " (matches the server's MetaHash)" : " (differs from the server's MetaHash)";
    TDebug::LogWarning("Game.GameLauncher: loaded supplementary metadata from " + path + ": " +
                       std::to_string(record.bytes.size()) + " bytes, SHA-256 " + record.sha256 + check);
}

SceneObject& Child(SceneObject& parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size) {
    SceneObject* o = parent.GetWorld().CreateObject(name, &parent);
    auto* rect = o->AddComponent<engine::UiRect>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(pos);
    return *o;
}

engine::RichTextLabel& Label(SceneObject& o, int fontSize, const std::string& text) {
    auto* label = o.AddComponent<engine::RichTextLabel>();
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAlignment::MiddleCenter);
    label->SetText(text);
    label->SetRaycastTarget(false);
    return *label;
}

// Counts down on the screen, then asks the app to quit.
class SampleGameClock : public engine::Cloneable<SampleGameClock> {
public:
    engine::Handle<engine::RichTextLabel> status;

    void Begin() { StartRoutine(Run(this)); }

private:
    static engine::Routine Run(SampleGameClock* self) {
        for (int left = kSecondsShown; left > 0; --left) {
            const std::string text = std::to_string(left) + " 秒后退出";
            if (self->status) self->status->SetText(text);
            TDebug::LogWarning("Game.GameLauncher: " + text);
            co_await engine::WaitSeconds{1};
        }
        TDebug::LogWarning("Game.GameLauncher: the sample game ends here");
        engine::AppFacts::Quit();
    }
};

void BuildScreen(SceneObject& entry) {
    SceneObject& screen = *entry.GetWorld().CreateObject("GameScreen", &entry);
    screen.AddComponent<engine::UiRect>()->SetSizeDelta(engine::Canvas::DefaultScreenSize());
    screen.AddComponent<engine::Canvas>();

    SceneObject& background = Child(screen, "Background", {0.5f, 0.5f}, {0, 0}, engine::Canvas::DefaultScreenSize());
    background.AddComponent<engine::SpriteImage>()->SetColor({0.1f, 0.15f, 0.25f, 1});

    const std::string version = ProfileLoader::appInfoKey2Value().Contains("Version")
                                    ? ProfileLoader::appInfoKey2Value().Find("Version")->ToString()
                                    : std::string("-");
    const std::string logic = ProfileLoader::appInfoKey2Value().Contains("LogicVersion")
                                  ? ProfileLoader::appInfoKey2Value().Find("LogicVersion")->ToString()
                                  : std::string("-");
    Label(Child(screen, "Title", {0.5f, 0.7f}, {0, 0}, {900, 120}), 64, "游戏已启动");
    Label(Child(screen, "VersionText", {0.5f, 0.6f}, {0, 0}, {900, 60}), 32, "版本 " + version + "  逻辑版本 " + logic);

    SceneObject& buttonObject = Child(screen, "StartTBtn", {0.5f, 0.4f}, {0, 0}, {320, 100});
    auto* face = buttonObject.AddComponent<engine::SpriteImage>();
    face->SetColor({0.2f, 0.5f, 0.9f, 1});
    auto* button = buttonObject.AddComponent<TextButton>();
    button->targetGraphic = engine::MakeHandle<engine::Graphic>(face);
    button->RichBtn = engine::MakeHandle(&Label(Child(buttonObject, "Text", {0.5f, 0.5f}, {0, 0}, {320, 100}), 40, "开始游戏"));
    button->onClick.AddListener([] { TDebug::LogWarning("Game.GameLauncher: 开始游戏 pressed"); });

    SceneObject& statusObject = Child(screen, "StatusText", {0.5f, 0.25f}, {0, 0}, {900, 60});
    auto* clock = screen.AddComponent<SampleGameClock>();
    clock->status = engine::MakeHandle(&Label(statusObject, 30, ""));

    TDebug::LogWarning("Game.GameLauncher: built the screen \"GameScreen\" (title \"游戏已启动\", \"版本 " + version +
                       "  逻辑版本 " + logic + "\", button \"开始游戏\", a countdown)");
    clock->Begin();
}

engine::Value Launch(std::vector<engine::Value>& args) {
    SceneObject* entry = nullptr;
    if (!args.empty() && args[0].Is(engine::ValueKind::Object)) entry = dynamic_cast<SceneObject*>(args[0].AsObject().Get());
    TDebug::LogWarning(std::string("Game.GameLauncher.Launch: the downloaded gameplay module has the game (entry object \"") +
                       (entry ? entry->Name() : std::string("(none)")) + "\")");
    LogProfile();
    LoadStoredMetadata();
    if (!entry) entry = engine::World::Require().CreateObject("Game.GameLauncher");
    BuildScreen(*entry);
    return engine::Value();
}

const engine::abi::MethodEntry kMethods[] = {{"Game.GameLauncher", "Launch", &Launch}};

}  // namespace

extern "C" __attribute__((visibility("default"))) const engine::abi::ModuleDescriptor* shell_module_v1() {
    static const engine::abi::ModuleDescriptor descriptor{engine::abi::kModuleAbiVersion, "Hotfix", kMethods, 1};
    return &descriptor;
}
