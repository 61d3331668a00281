#include "launcher/JavaHelper.h"

#include "foundation/TDebug.h"
#include "launcher/PlatformUtils.h"
#include "platform/java/JavaBridge.h"

JavaHelper JavaHelper::Instance;

namespace {

constexpr std::string_view kMarker = "!/assets/";

bool IsAndroid() { return PlatformUtils::EnviormentTy() == EnviormentType::Android; }

}  // namespace

engine::JavaBridge& JavaHelper::Bridge() const { return bridge_ ? *bridge_ : engine::JavaBridge::Current(); }

void JavaHelper::ResetForTest() { Instance = JavaHelper(); }

void JavaHelper::Init() {
    engine::JavaBridge& bridge = Bridge();
    const engine::JavaValue activity = bridge.FindClass(engine::JavaBridge::PlayerClassName)
                                           ->GetStatic(engine::JavaBridge::ActivityFieldName);
    bridge.FindClass(AssetsHelperClass)->CallStatic("init", {activity});
}

void JavaHelper::CheckInit() {
    if (isInit || !IsAndroid()) {
        return;
    }
    Init();
    isInit = true;
}

std::string JavaHelper::GetPackageName() {
    if (!IsAndroid()) {
        return {};
    }
    CheckInit();
    return Bridge().FindClass(AssetsHelperClass)->CallStatic("getPackageName", {}).AsString();
}

std::optional<std::vector<std::uint8_t>> JavaHelper::GetStreamAssets(std::string_view path) {
    std::string assetPath(path);
    if (const std::size_t at = path.find(kMarker); at != std::string_view::npos) {
        assetPath.clear();
        std::string_view rest = path.substr(at + kMarker.size());
        for (std::size_t next; (next = rest.find(kMarker)) != std::string_view::npos;) {
            assetPath.append(rest.substr(0, next));
            rest.remove_prefix(next + kMarker.size());
        }
        assetPath.append(rest);
    }
    CheckInit();
    const engine::JavaValue bytes = Bridge()
                                        .FindClass(AssetsHelperClass)
                                        ->CallStatic("getBytes", {engine::JavaValue::FromString(assetPath)});
    if (bytes.IsNull()) {
        return std::nullopt;
    }
    return bytes.AsBytes();
}

void JavaHelper::AndroidRestart() {
    if (!IsAndroid()) {
        TDebug::LogError("非安卓，不能调用安卓重启");
        return;
    }
    try {
        const engine::JavaValue restart =
            Bridge().FindClass(RestartClass)->CallStatic("getInstance", {engine::JavaValue::FromString("")});
        const auto& object = restart.AsObject();
        object->Call("restartApplication", {});
    } catch (const std::exception& e) {
        TDebug::LogErrorFormat("AndroidRestart错误：{0}", std::string(e.what()));
    }
}
