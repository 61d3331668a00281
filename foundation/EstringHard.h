#pragma once
// A text kept AES-128 encrypted (ECB, PKCS#7) under a random key of the object's own. The key
// lies beside the ciphertext, so this hides the text from a memory scan and nothing more:
// obfuscation, not security. Immutable; takes and gives UTF-8 bytes exactly as given.
// No operators: compare two of them through their texts.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/ConcurrentRandom.h"

struct ProtectedWordsPeer;

namespace Encrypt {

class EstringHard {
public:
    // No text: reads "" and has length 0.
    EstringHard() noexcept = default;
    EstringHard(std::string_view text);
    EstringHard(const std::string& text) : EstringHard(std::string_view(text)) {}
    // A null pointer is taken as no text.
    EstringHard(const char* text) : EstringHard(text ? std::string_view(text) : std::string_view()) {}

    operator std::string() const { return ToString(); }
    // The text decrypted.
    std::string ToString() const;
    int32_t GetHashCode() const;
    // Identity, as for any object.
    template <class T>
    bool Equals(const T& other) const noexcept {
        return static_cast<const void*>(this) == static_cast<const void*>(&other);
    }
    // The number of ciphertext bytes: a multiple of 16, at least 16 for any text (even "");
    // 0 without a text.
    int32_t GetStringLength() const noexcept { return static_cast<int32_t>(m_string.size()); }

private:
    friend struct ::ProtectedWordsPeer;
    struct ClassState {
        ConcurrentRandom rand;
        int32_t mask[2] = {0, 0};  // kept zero; plays no part
    };
    static ClassState& Class();

    std::array<uint8_t, 16> m_mask{};  // the object's key
    std::string m_string;              // the ciphertext of the text's UTF-8 bytes
};

}  // namespace Encrypt

template <>
struct std::hash<Encrypt::EstringHard> {
    std::size_t operator()(const Encrypt::EstringHard& value) const {
        return static_cast<std::size_t>(static_cast<uint32_t>(value.GetHashCode()));
    }
};
