#pragma once
// The Java bridge: Java classes found by name, their static methods and fields, and calls on
// the objects they return. Backends: the host backend (C++ stand-ins of the app's plug-in
// classes, platform/java/HostJavaBackend.h); a JNI backend can implement the same interface.
// Every failure is a JavaError. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "platform/java/JavaValue.h"

namespace engine {

using JavaArgs = std::vector<JavaValue>;

class JavaObject {
  public:
    virtual ~JavaObject() = default;
    virtual std::string ClassName() const = 0;
    // Throws JavaError for an unknown method, wrong arguments or an error inside Java.
    virtual JavaValue Call(const std::string& method, const JavaArgs& args) = 0;
};

class JavaClass {
  public:
    virtual ~JavaClass() = default;
    virtual std::string Name() const = 0;
    // Throws JavaError for an unknown method, wrong arguments or an error inside Java.
    virtual JavaValue CallStatic(const std::string& method, const JavaArgs& args) = 0;
    // Throws JavaError for an unknown field.
    virtual JavaValue GetStatic(const std::string& field) = 0;
};

class JavaBridge {
  public:
    // The engine's player class and its static field that holds the current activity.
    static constexpr const char* PlayerClassName = "engine.android.Player";
    static constexpr const char* ActivityFieldName = "activity";

    virtual ~JavaBridge() = default;

    // A fresh handle on the class each call; throws JavaError when no class has the name.
    virtual std::shared_ptr<JavaClass> FindClass(const std::string& name) = 0;

    // The process's bridge. Until one is installed, the first use installs the host backend
    // with the plug-ins over the package's assets folder and identifier from AppFacts.
    static JavaBridge& Current();
    static void SetCurrent(std::shared_ptr<JavaBridge> bridge);
    // Test-only: forget the installed bridge, so the next Current() builds a fresh default.
    static void ResetForTest();
};

}  // namespace engine
