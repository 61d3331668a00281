#include "foundation/EnKeyAlphabet.h"

#include <stdexcept>

namespace enkey {

std::string DllEnKeyOf(std::string_view clientKey, int32_t length) {
    // The client key is built from the alphabet, so its characters are single bytes.
    if (length < 0 || static_cast<std::size_t>(length) > clientKey.size())
        throw std::invalid_argument("A key text of " + std::to_string(length) +
                                    " characters cannot be derived from a client key of " +
                                    std::to_string(clientKey.size()));
    std::string key(static_cast<std::size_t>(length), '\0');
    for (std::size_t i = 0; i < key.size(); ++i) {
        const auto code = static_cast<uint32_t>(static_cast<uint8_t>(clientKey[i]));
        const uint32_t mixed = (code * 37u) ^ (static_cast<uint32_t>(i) * 11u + 0x2Bu);
        key[i] = kAlphabet[mixed % kAlphabet.size()];
    }
    return key;
}

}  // namespace enkey
