#include "platform/java/JavaBridge.h"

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
        throw JavaError("no Java bridge is installed");
    }
    return *bridge;
}

void JavaBridge::SetCurrent(std::shared_ptr<JavaBridge> bridge) { Installed() = std::move(bridge); }

void JavaBridge::ResetForTest() { Installed().reset(); }

}  // namespace engine
