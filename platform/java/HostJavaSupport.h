#pragma once
// Small checks shared by the host stand-ins of Java classes, so that a wrong call fails
// the way a real bridge would: with a JavaError naming the class and member.

#include <string>

#include "platform/java/JavaBridge.h"

namespace engine::hostjava {

[[noreturn]] inline void NoSuchMethod(const std::string& className, const std::string& method) {
    throw JavaError("no method " + method + " in Java class " + className);
}

[[noreturn]] inline void NoSuchField(const std::string& className, const std::string& field) {
    throw JavaError("no static field " + field + " in Java class " + className);
}

inline void ExpectArgCount(const JavaArgs& args, std::size_t count, const std::string& className,
                           const std::string& method) {
    if (args.size() != count) {
        throw JavaError(className + "." + method + " takes " + std::to_string(count) + " argument(s), got " +
                        std::to_string(args.size()));
    }
}

}  // namespace engine::hostjava
