#include "foundation/EnTUtils.h"

#include <algorithm>
#include <limits>
#include <random>
#include <stdexcept>
#include <utility>

#include "foundation/ByteSubstitution.h"
#include "platform/core/TextCodec.h"

namespace {

// The cipher's own constants. Data enciphered with other values cannot be read with these
// tables, so they never change (a test pins one table of each kind).
constexpr int64_t kShortestCode = 10'000'000'000'000'000;  // 10^16: 17 digits
constexpr std::size_t kShortestPassword = 8;               // UTF-16 units
constexpr int64_t kCodeModulus1 = 2'147'483'629;           // M1
constexpr int64_t kCodeModulus2 = 1'000'000'007;           // M2
constexpr int64_t kUnitMultiplier = 131;                   // K
constexpr int64_t kHardModuli[5] = {179'424'673, 7'919, 15'485'863, 104'729, 1'299'709};
constexpr int32_t kDefaultDecoys = 3;
constexpr int32_t kDefaultDecoysHard = 2;
constexpr int32_t kDecoyFactorMin = 1'000;  // r is drawn from [min, max)
constexpr int32_t kDecoyFactorMax = 100'000;
constexpr int64_t kDecoyBaseCode = 31'415'926'535'897'932;  // B, at least 10^16
constexpr int64_t kDecoyBaseNumber = 27'182'818;            // B2: decoy passwords have 11+ units
constexpr std::string_view kDecoyPrefix = "qzx";
constexpr std::size_t kDecoyMarkIndex = 173;
constexpr uint8_t kDecoyMarkValue = 0x5C;

static_assert(kDecoyBaseCode >= kShortestCode);
static_assert(kDecoyBaseCode + int64_t{kDecoyFactorMax} * 1'000'000 < std::numeric_limits<int64_t>::max());

// The fixed starting arrangement: an affine map with an odd factor is a permutation.
std::array<uint8_t, 256> StartingArrangement() {
    std::array<uint8_t, 256> p;
    for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i * 151 + 89);
    return p;
}

void SwapPass(std::array<uint8_t, 256>& p, int64_t d) {
    for (int64_t i = 0; i < 256; ++i) std::swap(p[i], p[d % (i + 1)]);
}

// enc[i] = p[i]; dec is its inverse.
std::pair<std::vector<uint8_t>, std::vector<uint8_t>> TablesOf(const std::array<uint8_t, 256>& p) {
    std::vector<uint8_t> enc(p.begin(), p.end());
    std::vector<uint8_t> dec(256);
    for (int i = 0; i < 256; ++i) dec[p[i]] = static_cast<uint8_t>(i);
    return {std::move(enc), std::move(dec)};
}

// A whole number from the fixed range, drawn by a newly made generator.
int64_t DrawDecoyFactor() {
    std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int32_t>(kDecoyFactorMin, kDecoyFactorMax - 1)(generator);
}

[[noreturn]] void ThrowShort() { throw std::invalid_argument("Password is short"); }

void CheckCode(int64_t code) {
    if (code < kShortestCode || code == std::numeric_limits<int64_t>::max()) ThrowShort();
}

void CheckInterval(int32_t interval) {
    if (interval < 1)
        throw std::invalid_argument("The interval must be at least 1, not " + std::to_string(interval));
}

void Substitute(std::span<uint8_t> data, const std::vector<uint8_t>& table, std::size_t interval = 1) {
    substitution::ApplyStrided(data, std::span<const uint8_t, 256>(table.data(), 256), interval);
}

std::vector<Elong> DefaultModList() {
    return {kHardModuli[0], kHardModuli[1], kHardModuli[2], kHardModuli[3], kHardModuli[4]};
}

}  // namespace

Eint EnTUtils::CreateOtherNum = kDefaultDecoys;
std::unordered_map<Elong, std::vector<uint8_t>> EnTUtils::EncryptKeyDict;
std::unordered_map<Elong, std::vector<uint8_t>> EnTUtils::DecryptKeyDict;
bool EnTUtils::IsInited = false;
std::array<uint8_t, 256> EnTUtils::EncryptKeys222{};
std::vector<uint8_t> EnTUtils::EncryptKeys2;
Eint EnTUtils::CreateOtherNum_Hard = kDefaultDecoysHard;
std::vector<Elong> EnTUtils::Hard_ModList = DefaultModList();
bool EnTUtils::IsInited_Hard = false;
std::deque<EnTUtils::EnStringKeyData> EnTUtils::EncryptKeyDict_Hard;
std::deque<EnTUtils::EnStringKeyData> EnTUtils::DecryptKeyDict_Hard;

// ---- Numeric codes

void EnTUtils::BuildCodeTables(int64_t passwordCode) {
    CheckCode(passwordCode);
    if (EncryptKeyDict.contains(Elong(passwordCode))) return;
    EncryptKeys2.assign(256, 0);
    std::array<uint8_t, 256> p = StartingArrangement();
    SwapPass(p, passwordCode % kCodeModulus1);
    SwapPass(p, passwordCode % kCodeModulus2);

    const int32_t decoys = CreateOtherNum;
    if (!IsInited && decoys > 0) {
        IsInited = true;
        for (int32_t i = 0; i < decoys; ++i) BuildCodeTables(i * DrawDecoyFactor() + kDecoyBaseCode);
    }

    auto [enc, dec] = TablesOf(p);
    EncryptKeyDict.insert_or_assign(Elong(passwordCode), std::move(enc));
    DecryptKeyDict.insert_or_assign(Elong(passwordCode), std::move(dec));
}

const std::vector<uint8_t>& EnTUtils::CheckAndInitKeyArray(int64_t passwordCode, bool isGetEncryptArray) {
    BuildCodeTables(passwordCode);
    auto& dict = isGetEncryptArray ? EncryptKeyDict : DecryptKeyDict;
    return dict.find(Elong(passwordCode))->second;
}

std::span<uint8_t> EnTUtils::EncryptBytes(std::span<uint8_t> data, int64_t passwordCode) {
    const std::vector<uint8_t>& table = CheckAndInitKeyArray(passwordCode, true);
    Substitute(data, table);
    MarkDecoy();
    return data;
}

std::span<uint8_t> EnTUtils::DecryptBytes(std::span<uint8_t> data, int64_t passwordCode) {
    const std::vector<uint8_t>& table = CheckAndInitKeyArray(passwordCode, false);
    Substitute(data, table);
    MarkDecoy();
    return data;
}

std::span<uint8_t> EnTUtils::EncryptBytesInterval(std::span<uint8_t> data, int64_t passwordCode,
                                                  int32_t interval) {
    CheckInterval(interval);
    const std::vector<uint8_t>& table = CheckAndInitKeyArray(passwordCode, true);
    Substitute(data, table, static_cast<std::size_t>(interval));
    MarkDecoy();
    return data;
}

std::span<uint8_t> EnTUtils::DecryptBytesInterval(std::span<uint8_t> data, int64_t passwordCode,
                                                  int32_t interval) {
    CheckInterval(interval);
    const std::vector<uint8_t>& table = CheckAndInitKeyArray(passwordCode, false);
    Substitute(data, table, static_cast<std::size_t>(interval));
    MarkDecoy();
    return data;
}

// ---- Passwords

const std::vector<uint8_t>* EnTUtils::GetKeyByPassword(std::string_view passwordCode,
                                                       bool isGetEncryptArray) {
    const auto& list = isGetEncryptArray ? EncryptKeyDict_Hard : DecryptKeyDict_Hard;
    for (const EnStringKeyData& entry : list)
        if (entry.Password.ToString() == passwordCode) return &entry.ValList;
    return nullptr;
}

void EnTUtils::BuildPasswordTables(const std::string& password, const std::u16string& units) {
    int64_t sum = 0;
    for (char16_t c : units) sum += c;
    if (units.size() < kShortestPassword) ThrowShort();
    if (GetKeyByPassword(password, true) != nullptr) return;

    EncryptKeys2.assign(256, 0);
    std::array<uint8_t, 256> p = StartingArrangement();
    for (std::size_t k = 0; k < units.size(); ++k) {
        // 64 bits: k * K must not wrap for any length of password.
        const int64_t v = static_cast<int64_t>(k) * kUnitMultiplier + units[k];
        const int64_t last = std::min<int64_t>(v, 255);
        for (int64_t i = 0; i <= last; ++i) std::swap(p[i], p[(v % (i + 1)) & 0xFF]);
    }
    for (const Elong& modulus : Hard_ModList) {
        const int64_t m = modulus;
        SwapPass(p, sum == 0 ? m : m % sum);
    }

    const int32_t decoys = CreateOtherNum_Hard;
    if (!IsInited_Hard && decoys > 0) {
        IsInited_Hard = true;
        for (int32_t i = 0; i < decoys; ++i) {
            const std::string decoy =
                std::string(kDecoyPrefix) + std::to_string(i * DrawDecoyFactor() + kDecoyBaseNumber);
            BuildPasswordTables(decoy, text::Utf8ToUtf16(decoy));
        }
    }

    auto [enc, dec] = TablesOf(p);
    EncryptKeyDict_Hard.emplace_back(password, std::move(enc));
    DecryptKeyDict_Hard.emplace_back(password, std::move(dec));
}

const std::vector<uint8_t>& EnTUtils::CheckAndInitKeyArray(std::string_view passwordCode,
                                                           bool isGetEncryptArray) {
    // The stored password is read back in its canonical form, so the look-up compares that
    // form: ill-formed UTF-8 would otherwise never match and add an entry per call.
    const std::u16string units = text::Utf8ToUtf16(passwordCode);
    const std::string canonical = text::Utf16ToUtf8(units);
    BuildPasswordTables(canonical, units);
    return *GetKeyByPassword(canonical, isGetEncryptArray);
}

std::span<uint8_t> EnTUtils::EncryptBytes(std::span<uint8_t> data, std::string_view passwordCode) {
    const std::vector<uint8_t>& table = CheckAndInitKeyArray(passwordCode, true);
    Substitute(data, table);
    MarkDecoy();
    return data;
}

std::span<uint8_t> EnTUtils::DecryptBytes(std::span<uint8_t> data, std::string_view passwordCode) {
    const std::vector<uint8_t>& table = CheckAndInitKeyArray(passwordCode, false);
    Substitute(data, table);
    MarkDecoy();
    return data;
}

// ---- State

void EnTUtils::MarkDecoy() { EncryptKeys222[kDecoyMarkIndex] = kDecoyMarkValue; }

void EnTUtils::ResetForTest() {
    CreateOtherNum = kDefaultDecoys;
    EncryptKeyDict.clear();
    DecryptKeyDict.clear();
    IsInited = false;
    EncryptKeys222.fill(0);
    EncryptKeys2.clear();
    CreateOtherNum_Hard = kDefaultDecoysHard;
    Hard_ModList = DefaultModList();
    IsInited_Hard = false;
    EncryptKeyDict_Hard.clear();
    DecryptKeyDict_Hard.clear();
}
