#pragma once
// The host backend of the Java bridge: Java classes are C++ objects registered by name, and
// every call made through the bridge is written to a call journal that tests read.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/java/JavaBridge.h"

namespace engine {

// One call through the bridge, in the order made.
struct JavaCall {
    enum class Kind { Static, Instance, StaticField };
    Kind kind;
    std::string className;
    std::string member;             // method or field name
    std::vector<std::string> args;  // JavaValue::Describe of each argument

    friend bool operator==(const JavaCall&, const JavaCall&) = default;
};

// Where the host plug-ins read from: the package's assets folder on disk and its identifier.
struct HostPluginSettings {
    std::string assetsFolder;
    std::string packageName;
};

class HostJavaBackend : public JavaBridge {
  public:
    HostJavaBackend();
    ~HostJavaBackend() override;

    // A backend with the player class and both plug-in classes of the app registered.
    static std::shared_ptr<HostJavaBackend> CreateWithPlugins(const HostPluginSettings& settings);

    // Replaces a class of the same name.
    void RegisterClass(std::shared_ptr<JavaClass> javaClass);
    // The registered class itself (not a journaling handle), or null; for tests and the host.
    template <class T>
    std::shared_ptr<T> Registered(const std::string& name) const {
        const auto it = classes_.find(name);
        return it == classes_.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
    }

    // The handle returned records every call on the class, and on the objects its calls return.
    std::shared_ptr<JavaClass> FindClass(const std::string& name) override;

    const std::vector<JavaCall>& Journal() const;
    void ClearJournal();

  private:
    std::unordered_map<std::string, std::shared_ptr<JavaClass>> classes_;
    std::shared_ptr<std::vector<JavaCall>> journal_;
};

}  // namespace engine
