#include "foundation/TClassEx.h"

#include "foundation/ScramblerConstants.h"
#include "platform/core/TextCodec.h"

namespace {

// The 16-bit value XORed into every unit for this mod.
uint16_t EffectiveMod(int32_t mod) {
    constexpr int32_t bound = scrambler::kModBound;
    // mod == INT32_MIN is covered by the magnitude test without negating it.
    const bool outOfRange = mod == 0 || mod >= bound || mod <= -bound;
    const int32_t m = outOfRange ? (mod % bound) - bound : mod;
    return static_cast<uint16_t>(m);
}

}  // namespace

std::string TClassEx::ToEncString(std::string_view str, int32_t mod) {
    const uint16_t m = EffectiveMod(mod);
    std::u16string units = text::Utf8ToUtf16(str);
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] =
            static_cast<char16_t>(units[i] ^ m ^ scrambler::kEncryptMods[i % scrambler::kEncryptMods.size()]);
    return text::Utf16ToUtf8(units);
}

std::string TClassEx::ToEncString(std::nullptr_t, int32_t) { return {}; }
