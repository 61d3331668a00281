#include "platform/java/HostRestart.h"

#include "platform/java/HostJavaSupport.h"

namespace engine {
namespace {

class RestartObject final : public JavaObject {
  public:
    explicit RestartObject(std::shared_ptr<HostRestart::State> state) : state_(std::move(state)) {}
    std::string ClassName() const override { return HostRestart::ClassNameText; }
    JavaValue Call(const std::string& method, const JavaArgs& args) override {
        if (method != "restartApplication") {
            hostjava::NoSuchMethod(ClassName(), method);
        }
        hostjava::ExpectArgCount(args, 0, ClassName(), method);
        if (state_->failWith) {
            throw JavaError(*state_->failWith);
        }
        ++state_->restarts;
        if (state_->onRestart) {
            state_->onRestart();
        }
        return {};
    }

  private:
    std::shared_ptr<HostRestart::State> state_;
};

}  // namespace

HostRestart::HostRestart() : state_(std::make_shared<State>()) {}

JavaValue HostRestart::CallStatic(const std::string& method, const JavaArgs& args) {
    if (method != "getInstance") {
        hostjava::NoSuchMethod(Name(), method);
    }
    hostjava::ExpectArgCount(args, 1, Name(), method);
    args[0].AsString();  // a Java String; null or another kind is a JavaError
    return JavaValue::FromObject(std::make_shared<RestartObject>(state_));
}

JavaValue HostRestart::GetStatic(const std::string& field) { hostjava::NoSuchField(Name(), field); }

}  // namespace engine
