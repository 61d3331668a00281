#include "platform/java/JavaBridge.h"

#include "platform/io/AppFacts.h"
#include "platform/java/HostJavaBackend.h"

namespace engine {
namespace {

std::shared_ptr<JavaBridge>& Installed() {
    static std::shared_ptr<JavaBridge> bridge;
    return bridge;
}

}  // namespace

JavaBridge& JavaBridge::Current() {
    auto& bridge = Installed();
    if (!bridge) {
        bridge =
            HostJavaBackend::CreateWithPlugins({AppFacts::PackagePath() + "/assets", AppFacts::Identifier()});
    }
    return *bridge;
}

void JavaBridge::SetCurrent(std::shared_ptr<JavaBridge> bridge) { Installed() = std::move(bridge); }

void JavaBridge::ResetForTest() { Installed().reset(); }

}  // namespace engine
