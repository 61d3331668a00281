#include "foundation/SceneEnKeyHelper.h"

#include <stdexcept>
#include <string_view>

#include "foundation/EnKeyAlphabet.h"
#include "foundation/SceneEnKey2.h"
#include "foundation/TUtilityBase.h"
#include "platform/core/TextCodec.h"

namespace {

// The mix of the four integers. The key depends on these values: never change them.
constexpr int32_t kFactor1 = 7919;
constexpr int32_t kFactor2 = 104'729;
constexpr int32_t kModulus2 = 97;
constexpr int32_t kMask3 = 0x5A5A5A5A;
constexpr int32_t kFactor3 = 31;
constexpr int32_t kFactor4 = 1'000'003;
constexpr int32_t kModulusN = 9973;

int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// N = K1*F1 + K2*F2 + (K2 % Q2) + (K3 ^ X3)*F3 + K4*F4 in wrapping 32-bit arithmetic. K2's
// remainder is a term of its own (the other reading, a remainder of K2*F2, is not used).
// The products and running sums are Eint, so they are held masked.
int32_t MixSceneKeys() {
    const Eint k1 = SceneEnKey2::StaticSceneKey1;
    const Eint k2 = SceneEnKey2::StaticSceneKey2;
    const Eint k3 = SceneEnKey2::StaticSceneKey3;
    const Eint k4 = SceneEnKey2::StaticSceneKey4;
    Eint sum = k1 * kFactor1;
    sum = sum + k2 * kFactor2;
    sum = sum + static_cast<int32_t>(k2) % kModulus2;
    sum = sum + Eint(static_cast<int32_t>(k3) ^ kMask3) * kFactor3;
    sum = sum + k4 * kFactor4;
    return sum;
}

std::u16string ResourceUnits() {
    const engine::Value resource = TUtilityBase::LoadResourceFile("Data", "t");
    if (!resource.Is(engine::ValueKind::Text))
        throw std::runtime_error(
            "The client key cannot be built: the text resource \"t\" is missing from \"Data\"");
    std::string_view text = resource.AsText();
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);  // a text asset's text has no byte-order mark
    return text::Utf8ToUtf16(text);
}

}  // namespace

std::string SceneEnKeyHelper::GetClientEnKey() {
    const std::u16string units = ResourceUnits();
    const int32_t n = MixSceneKeys();
    const std::string digits = std::to_string(WrapAdd(n, n % kModulusN));  // the remainder keeps n's sign
    std::string key(units.size(), '\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        uint32_t code = units[i];
        if (i < digits.size()) code += static_cast<uint8_t>(digits[i]);
        key[i] = enkey::kAlphabet[code % enkey::kAlphabet.size()];
    }
    return key;
}

int32_t SceneEnKeyHelper::rfsdewhfs(int32_t value) {
    if (value == 0) return 17;
    return WrapAdd(WrapMul(value, 3), 7);
}

int32_t SceneEnKeyHelper::rfsdewhfsx(int32_t value) {
    if (value < 0) return WrapMul(value ^ 0x2F3, 5);
    return WrapAdd(value, 0x1B7);
}

int32_t SceneEnKeyHelper::rfsdewhfsq(int32_t value) {
    if (value == 1) return 4099;
    if (value > 1'000'000) return value % 977;
    return WrapMul(value, value);
}

int32_t SceneEnKeyHelper::rfsdewhfsz(int32_t value) {
    if (value % 2 == 0) return value / 2;
    return WrapAdd(WrapMul(value, 3), 1);
}

int32_t SceneEnKeyHelper::rfsdewhfsh(int32_t value) {
    if (value == 0 || value == -1) return 61;
    return WrapAdd(value ^ 0x0F0F, value / -3);
}
