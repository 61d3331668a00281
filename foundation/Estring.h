#pragma once
// A text kept as two masked copies of its UTF-16 units, so that it never lies in memory in
// plain form. Immutable. Takes and gives UTF-8 (lone surrogates as generalized UTF-8, so
// every UTF-16 text survives). No operators: compare two of them through their texts.
// The masking is obfuscation against casual memory scanning, not security.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/ConcurrentRandom.h"

class Estring {
public:
    // No text: reads "" and has length 0.
    Estring() noexcept = default;
    Estring(std::string_view text);
    Estring(const std::string& text) : Estring(std::string_view(text)) {}
    // A null pointer is taken as no text.
    Estring(const char* text) : Estring(text ? std::string_view(text) : std::string_view()) {}

    operator std::string() const { return ToString(); }
    std::string ToString() const;
    // The hash of the text read: equal texts hash alike.
    int32_t GetHashCode() const;
    // Identity, as for any object: two Estrings of one text are not Equals.
    template <class T>
    bool Equals(const T& other) const noexcept {
        return static_cast<const void*>(this) == static_cast<const void*>(&other);
    }
    // The number of UTF-16 units held.
    int32_t GetStringLength() const noexcept { return static_cast<int32_t>(m_string.size()); }

private:
    friend struct ProtectedWordsPeer;
    struct ClassState {
        ConcurrentRandom rand;
        int32_t mask[2];  // each a nonzero 8-bit value
        ClassState();
    };
    static ClassState& Class();

    uint8_t m_mask = 0;        // nonzero once a text is held
    std::u16string m_meditor;  // unit ^ mask[1]: the copy that is read
    std::u16string m_string;   // unit ^ m_mask ^ mask[0] ^ mask[1]: the second copy
};

template <>
struct std::hash<Estring> {
    std::size_t operator()(const Estring& value) const {
        return static_cast<std::size_t>(static_cast<uint32_t>(value.GetHashCode()));
    }
};
