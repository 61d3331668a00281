#pragma once
// Base utilities of the shell offered to the gameplay module: tolerant look-ups in a
// settings hash table (defaults, failures logged), a resource loader by folder and name, a
// generic deep copy, and the keyless scramblers (a byte substitution and the gameplay-module
// unscrambler).
//
// Sections: look-ups; resources; deep copy; scramblers.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Value.h"

class TUtilityBase {
  public:
    TUtilityBase() = delete;

    // ---- Look-ups in a hash table (a Value of Map kind; any other kind, null included,
    // counts as a missing table). A failure is any error of the look-up: a missing table, a
    // value of the wrong kind for the list and table forms, a null value whose text is asked
    // for. Failures are logged through TDebug.LogError; an absent key is not a failure.
    // Numbers are parsed in the invariant format.

    // The value when it is a list; null when the key is absent. Failures always log their
    // message and give null.
    static engine::Value TryGetValueArr(const engine::Value& ht, std::string_view keyName);
    // The value when it is a table; null when absent. On a failure, when debugError, logs
    // message + " == " + keyName.
    static engine::Value TryGetValueHash(const engine::Value& ht, std::string_view keyName,
                                         bool debugError = true);
    // The value's text as a 32-bit integer, else defValue (absent, or it does not parse: no
    // log). On a failure, when debugError, logs message + " == " + keyName + " = " + defValue.
    static int32_t TryGetValuei(const engine::Value& ht, std::string_view keyName, int32_t defValue,
                                bool debugError = true);
    // The same for a float.
    static float TryGetValuef(const engine::Value& ht, std::string_view keyName, float defValue,
                              bool debugError = true);
    // The value's text, or defValue when absent or when the text is empty; failures as above.
    static std::string TryGetValueStr(const engine::Value& ht, std::string_view keyName,
                                      std::string_view defValue, bool debugError = true);

    // ---- Resources

    // The first resource directly in the resources folder folderDir ("" is the root) whose
    // name equals fileName (ordinal comparison): a text or binary asset as its content (Text
    // kind, the bytes as they are), an object template as a handle to its template root
    // (Object kind, in the current world); null when there is none.
    static engine::Value LoadResourceFile(std::string_view folderDir, std::string_view fileName);

    // ---- Deep copy (foundation/DeepCopy.h): a copy that shares nothing mutable with obj,
    // made through the type registry; any failure fails the whole copy.
    template <class T>
    static T DeepCopy(const T& obj);

    // ---- Scramblers: in place, returning the argument itself. Obfuscation only, not
    // security; nothing that decides whether code runs may rely on them.

    // Every byte b becomes EncryptKeys[b], the table of NetUtils.DecryptBytes.
    static std::span<uint8_t> EncryptBytes(std::span<uint8_t> data);
    // Every byte b becomes EncryptKeys[b ^ encryptByte].
    static std::span<uint8_t> EncryptBytes(std::span<uint8_t> data, uint8_t encryptByte);
    // Scrambles or unscrambles the gameplay module's bytes: every byte is changed only by an
    // XOR that depends on its index and the length, so a second call restores the input.
    static std::span<uint8_t> EncryptDll(std::span<uint8_t> data);
};

#include "foundation/DeepCopy.h"  // the definition of DeepCopy
