#pragma once
// Builds the client key: a text derived at run time from the engine text resource "t" in
// "Data" and the four class-level integers of SceneEnKey2, never stored. Obfuscation only:
// anyone with the package and the scene can derive it. Never log the key or its inputs.
// Main thread only (resource loading and the class-level integers).

#include <cstdint>
#include <string>

class SceneEnKeyHelper {
  public:
    SceneEnKeyHelper() = delete;

    // One character of the 60-character alphabet (EnKeyAlphabet.h) per UTF-16 unit of the
    // resource text: alphabet[(unit + digit) % 60], where digit is the unit of the decimal
    // text of a number mixed from the four integers at the same position, or 0 past its end.
    // A missing resource throws std::runtime_error: there is no key without it.
    static std::string GetClientEnKey();

    // Fixed integer functions kept for the gameplay module; nothing in the shell calls them.
    static int32_t rfsdewhfs(int32_t value);
    static int32_t rfsdewhfsx(int32_t value);
    static int32_t rfsdewhfsq(int32_t value);
    static int32_t rfsdewhfsz(int32_t value);
    static int32_t rfsdewhfsh(int32_t value);
};
