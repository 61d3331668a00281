#include "foundation/Estring.h"

#include "foundation/MemeoyEnUtils.h"
#include "foundation/ProtectedValue.h"
#include "platform/core/TextCodec.h"

Estring::ClassState::ClassState() {
    mask[0] = MemeoyEnUtils::Next(rand, 1, 256);
    mask[1] = MemeoyEnUtils::Next(rand, 1, 256);
}

Estring::ClassState& Estring::Class() {
    static ClassState state;
    return state;
}

Estring::Estring(std::string_view text) {
    ClassState& c = Class();
    m_mask = static_cast<uint8_t>(MemeoyEnUtils::Next(c.rand, 1, 256));
    const std::u16string units = text::Utf8ToUtf16(text);
    m_meditor.reserve(units.size());
    m_string.reserve(units.size());
    const auto first = static_cast<char16_t>(c.mask[1]);
    const auto second = static_cast<char16_t>(m_mask ^ c.mask[0] ^ c.mask[1]);
    for (const char16_t unit : units) {
        m_meditor.push_back(static_cast<char16_t>(unit ^ first));
        m_string.push_back(static_cast<char16_t>(unit ^ second));
    }
}

std::string Estring::ToString() const {
    if (m_string.empty()) return {};
    const auto first = static_cast<char16_t>(Class().mask[1]);
    std::u16string units(m_string.size(), u'\0');
    for (std::size_t i = 0; i < m_string.size(); ++i) units[i] = static_cast<char16_t>(m_meditor[i] ^ first);
    return text::Utf16ToUtf8(units);
}

int32_t Estring::GetHashCode() const { return protect::HashOf(std::string_view(ToString())); }
