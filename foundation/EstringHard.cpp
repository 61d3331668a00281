#include "foundation/EstringHard.h"

#include "platform/core/Crypto.h"
#include "foundation/MemeoyEnUtils.h"
#include "foundation/ProtectedValue.h"

namespace Encrypt {
namespace {

std::string_view KeyBytes(const std::array<uint8_t, 16>& key) {
    return {reinterpret_cast<const char*>(key.data()), key.size()};
}

}  // namespace

EstringHard::ClassState& EstringHard::Class() {
    static ClassState state;
    return state;
}

// Every object has its own key, and each encryption and decryption uses a cipher context
// of its own, so objects may be made and read on any thread.
EstringHard::EstringHard(std::string_view text) {
    MemeoyEnUtils::NextBytes(Class().rand, m_mask);
    m_string = crypto::Aes128EcbEncrypt(KeyBytes(m_mask), text);
}

std::string EstringHard::ToString() const {
    if (m_string.empty()) return {};
    return crypto::Aes128EcbDecrypt(KeyBytes(m_mask), m_string);
}

int32_t EstringHard::GetHashCode() const { return protect::HashOf(std::string_view(ToString())); }

}  // namespace Encrypt
