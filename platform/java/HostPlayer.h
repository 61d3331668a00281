#pragma once
// Host stand-in of the engine's Java player class: its static field holds the current
// activity, which the app's plug-ins are initialised with.

#include "platform/java/JavaBridge.h"

namespace engine {

class HostPlayer final : public JavaClass {
  public:
    static constexpr const char* ActivityClassName = "android.app.Activity";

    HostPlayer();
    std::string Name() const override { return JavaBridge::PlayerClassName; }
    JavaValue CallStatic(const std::string& method, const JavaArgs& args) override;
    JavaValue GetStatic(const std::string& field) override;

    // The object the activity field holds (the same one on every read).
    const std::shared_ptr<JavaObject>& Activity() const { return activity_; }

  private:
    std::shared_ptr<JavaObject> activity_;
};

}  // namespace engine
