#pragma once
// The 60-character alphabet of the client key and of the module loader's key text, and the
// derivation of that key text from the client key, kept here so that the launcher's
// LoaderBase.GetDllEnKey and SceneEnKeyHelper.GetClientEnKey share one alphabet.
// Obfuscation only: anyone with the package can derive these keys. Never log a key.

#include <cstdint>
#include <string>
#include <string_view>

namespace enkey {

// Digits and letters without "I" and "l", in the program's own order.
inline constexpr std::string_view kAlphabet = "2Tq1VmCxGZoQbrKAE7y0U5MnsgzftRadw6XNOjWkpHPD3iF9LehYJSBu8vc4";
static_assert(kAlphabet.size() == 60);

// The key text of LoaderBase.GetDllEnKey: one alphabet character per client-key character,
// picked by a fixed mix of that character's code and its position, cut to the first
// `length` characters. A length below 0 or above the client key's length throws
// std::invalid_argument (the message holds the lengths only, never key text).
std::string DllEnKeyOf(std::string_view clientKey, int32_t length);

}  // namespace enkey
