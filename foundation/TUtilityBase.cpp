#include "foundation/TUtilityBase.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <limits>
#include <stdexcept>

#include "foundation/ByteSubstitution.h"
#include "foundation/ScramblerConstants.h"
#include "foundation/SubstitutionTables.h"
#include "foundation/TDebug.h"
#include "platform/core/SceneObject.h"
#include "platform/io/Resources.h"

namespace {

// The entry of keyName, nullptr when absent; a table that is not a map is a failure.
const engine::Value* FindEntry(const engine::Value& ht, std::string_view keyName) {
    if (ht.IsNull()) throw std::invalid_argument("The hash table is null");
    return ht.AsMap().Find(keyName);
}

// The text of an entry whose text is asked for; a null value is a failure.
std::string TextOf(const engine::Value& value) {
    if (value.IsNull()) throw std::invalid_argument("The value is null");
    return value.ToString();
}

std::string_view TrimWhite(std::string_view text) {
    const auto isWhite = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && isWhite(text.back())) text.remove_suffix(1);
    return text;
}

// Invariant integer form: white space around, an optional sign, decimal digits.
std::optional<int32_t> ParseInt32(std::string_view text) {
    text = TrimWhite(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    int64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

// Invariant float form: white space around, an optional sign, digits with an optional
// fraction and exponent, or the symbols "NaN", "Infinity" and "-Infinity" that the text
// form of a float writes. A magnitude beyond the float range does not parse.
std::optional<float> ParseFloat(std::string_view text) {
    text = TrimWhite(text);
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "Infinity" || text == "+Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would also take "inf" and "nan" here.
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.'))
        return std::nullopt;
    float value = 0;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

void LogFailure(const std::exception& e, std::string_view keyName) {
    TDebug::LogError(std::string(e.what()) + " == " + std::string(keyName));
}

template <class T>
void LogFailure(const std::exception& e, std::string_view keyName, const T& defValue) {
    TDebug::LogError(std::string(e.what()) + " == " + std::string(keyName) + " = " +
                     engine::Value(defValue).ToString());
}

}  // namespace

// ---- Look-ups

engine::Value TUtilityBase::TryGetValueArr(const engine::Value& ht, std::string_view keyName) {
    try {
        const engine::Value* entry = FindEntry(ht, keyName);
        if (entry == nullptr || entry->IsNull()) return {};
        entry->AsList();  // the wrong kind is a failure
        return *entry;
    } catch (const std::exception& e) {
        TDebug::LogError(e.what());
        return {};
    }
}

engine::Value TUtilityBase::TryGetValueHash(const engine::Value& ht, std::string_view keyName,
                                            bool debugError) {
    try {
        const engine::Value* entry = FindEntry(ht, keyName);
        if (entry == nullptr || entry->IsNull()) return {};
        entry->AsMap();
        return *entry;
    } catch (const std::exception& e) {
        if (debugError) LogFailure(e, keyName);
        return {};
    }
}

int32_t TUtilityBase::TryGetValuei(const engine::Value& ht, std::string_view keyName, int32_t defValue,
                                   bool debugError) {
    try {
        const engine::Value* entry = FindEntry(ht, keyName);
        if (entry == nullptr) return defValue;
        return ParseInt32(TextOf(*entry)).value_or(defValue);
    } catch (const std::exception& e) {
        if (debugError) LogFailure(e, keyName, defValue);
        return defValue;
    }
}

float TUtilityBase::TryGetValuef(const engine::Value& ht, std::string_view keyName, float defValue,
                                 bool debugError) {
    try {
        const engine::Value* entry = FindEntry(ht, keyName);
        if (entry == nullptr) return defValue;
        return ParseFloat(TextOf(*entry)).value_or(defValue);
    } catch (const std::exception& e) {
        if (debugError) LogFailure(e, keyName, defValue);
        return defValue;
    }
}

std::string TUtilityBase::TryGetValueStr(const engine::Value& ht, std::string_view keyName,
                                         std::string_view defValue, bool debugError) {
    try {
        const engine::Value* entry = FindEntry(ht, keyName);
        if (entry == nullptr) return std::string(defValue);
        std::string text = TextOf(*entry);
        return text.empty() ? std::string(defValue) : text;
    } catch (const std::exception& e) {
        if (debugError) LogFailure(e, keyName, std::string(defValue));
        return std::string(defValue);
    }
}

// ---- Resources

engine::Value TUtilityBase::LoadResourceFile(std::string_view folderDir, std::string_view fileName) {
    for (const std::string& name : engine::Resources::List(folderDir)) {
        if (name != fileName) continue;
        const std::string path = folderDir.empty() ? name : std::string(folderDir) + "/" + name;
        if (std::optional<std::string> text = engine::Resources::LoadText(path))
            return engine::Value(std::move(*text));
        if (engine::SceneObject* root = engine::Resources::LoadTemplate(path)) return engine::Value(root);
        return {};
    }
    return {};
}

// ---- Scramblers

std::span<uint8_t> TUtilityBase::EncryptBytes(std::span<uint8_t> data) {
    substitution::Apply(data, substitution::kEncryptKeys);
    return data;
}

std::span<uint8_t> TUtilityBase::EncryptBytes(std::span<uint8_t> data, uint8_t encryptByte) {
    substitution::Table keyed;
    for (int b = 0; b < 256; ++b) keyed[b] = substitution::kEncryptKeys[b ^ encryptByte];
    substitution::Apply(data, keyed);
    return data;
}

std::span<uint8_t> TUtilityBase::EncryptDll(std::span<uint8_t> data) {
    using namespace scrambler;
    // Positions are computed in 64 bits: offset + (i | K) must not wrap for any length.
    const auto length = static_cast<int64_t>(data.size());
    const int64_t prefix = std::min(length, kPrefixCap);
    for (int64_t i = 0; i < prefix; ++i) data[i] ^= static_cast<uint8_t>((i % kPrefixModA) % kPrefixModB);

    const int64_t count = length < kSparseThreshold ? length / kSparseDivisor : kSparseCount;
    int64_t offset = prefix + count % kOffsetMod;
    for (int64_t i = 0; i < count; ++i) {
        const int64_t position = offset + (i | kPositionMask);
        if (position < length) data[position] ^= static_cast<uint8_t>(i % kSparseMod);
        offset += kStep;
    }
    return data;
}
