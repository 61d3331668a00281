#pragma once
// Host stand-in of the app's plug-in class that restarts the application: it records each
// restart and runs a hook the host may set (the player relaunches; tests count).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/java/JavaBridge.h"

namespace engine {

class HostRestart final : public JavaClass {
  public:
    static constexpr const char* ClassNameText = "com.brightfen.nativeplugins.Restart";

    HostRestart();
    std::string Name() const override { return ClassNameText; }
    // "getInstance"(String) -> a Restart object whose "restartApplication"() restarts.
    JavaValue CallStatic(const std::string& method, const JavaArgs& args) override;
    JavaValue GetStatic(const std::string& field) override;

    int RestartCount() const { return state_->restarts; }
    void SetOnRestart(std::function<void()> hook) { state_->onRestart = std::move(hook); }
    // Test hook: "restartApplication" throws a JavaError with this message until cleared.
    void FailRestartWith(std::optional<std::string> message) { state_->failWith = std::move(message); }

    struct State {
        int restarts = 0;
        std::function<void()> onRestart;
        std::optional<std::string> failWith;
    };

  private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
