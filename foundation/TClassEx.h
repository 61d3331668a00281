#pragma once
// Keyless character scrambler for short texts. Its own inverse: the same call with the same
// mod restores the text. Obfuscation only, not security.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TClassEx {
  public:
    TClassEx() = delete;

    // Each UTF-16 unit c at index i becomes c ^ m ^ EncryptMods[i % 63] (16 bits), where m is
    // mod, or (mod % R) - R when mod is 0 or its magnitude is R or more. The result has as
    // many UTF-16 units as str; units that land on a lone surrogate travel as generalized
    // UTF-8 (see TextCodec), so the second call gets them back exactly.
    static std::string ToEncString(std::string_view str, int32_t mod = 3);
    // A null text gives the empty text.
    static std::string ToEncString(std::nullptr_t, int32_t mod = 3);
};
