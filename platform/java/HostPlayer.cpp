#include "platform/java/HostPlayer.h"

#include "platform/java/HostJavaSupport.h"

namespace engine {
namespace {

class HostActivity final : public JavaObject {
  public:
    std::string ClassName() const override { return HostPlayer::ActivityClassName; }
    JavaValue Call(const std::string& method, const JavaArgs&) override {
        hostjava::NoSuchMethod(ClassName(), method);
    }
};

}  // namespace

HostPlayer::HostPlayer() : activity_(std::make_shared<HostActivity>()) {}

JavaValue HostPlayer::CallStatic(const std::string& method, const JavaArgs&) {
    hostjava::NoSuchMethod(Name(), method);
}

JavaValue HostPlayer::GetStatic(const std::string& field) {
    if (field == JavaBridge::ActivityFieldName) {
        return JavaValue::FromObject(activity_);
    }
    hostjava::NoSuchField(Name(), field);
}

}  // namespace engine
