#pragma once
// Keyed byte cipher: enciphers and deciphers byte arrays in place by substitution through a
// 256-entry permutation derived from a key, either a numeric code (a 64-bit integer of at
// least 17 decimal digits) or a password (a text of at least 8 UTF-16 units). Tables are
// built once per key and cached for the life of the process; the first build of each kind
// also caches the tables of a few derived keys nobody asks for (decoys), whose counts the
// client key component sets.
//
// Obfuscation against casual memory scanning and tampering, not security: a monoalphabetic
// substitution with built-in constants falls to one known plaintext. Nothing that decides
// whether code runs may rely on it. Main thread only: the caches and flags are unsynchronised.
//
// Errors: a key outside the rules throws std::invalid_argument("Password is short"); an
// interval below 1 throws std::invalid_argument. Both are raised before anything is built,
// cached or changed.

#include <array>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/Eint.h"
#include "foundation/Elong.h"
#include "foundation/Estring.h"

class EnTUtils {
  public:
    EnTUtils() = delete;

    // A cached table of one password.
    class EnStringKeyData {
      public:
        EnStringKeyData() = default;
        EnStringKeyData(std::string_view password, std::vector<uint8_t> valList)
            : Password(password), ValList(std::move(valList)) {}

        Estring Password;
        std::vector<uint8_t> ValList;  // 256 entries
    };

    // ---- Class-level state, in declaration order.
    static Eint CreateOtherNum;  // decoy tables added by the first numeric build
    static std::unordered_map<Elong, std::vector<uint8_t>> EncryptKeyDict;
    static std::unordered_map<Elong, std::vector<uint8_t>> DecryptKeyDict;
    static bool IsInited;                            // the numeric decoys have been built
    static std::array<uint8_t, 256> EncryptKeys222;  // decoy: written after every operation, never read
    static std::vector<uint8_t> EncryptKeys2;        // decoy: a fresh zeroed array per table build
    static Eint CreateOtherNum_Hard;                 // decoy tables added by the first password build
    static std::vector<Elong> Hard_ModList;          // the five moduli of the password build
    static bool IsInited_Hard;                       // the password decoys have been built
    // Password tables in order of building (a deque, so returned tables stay where they are).
    static std::deque<EnStringKeyData> EncryptKeyDict_Hard;
    static std::deque<EnStringKeyData> DecryptKeyDict_Hard;

    // ---- In place, returning the argument itself. The table is fetched (and built) first, so
    // an empty array still caches its key's tables.
    static std::span<uint8_t> EncryptBytes(std::span<uint8_t> data, int64_t passwordCode);
    static std::span<uint8_t> DecryptBytes(std::span<uint8_t> data, int64_t passwordCode);
    // Only the bytes at 0, interval, 2 * interval, ... below the length.
    static std::span<uint8_t> EncryptBytesInterval(std::span<uint8_t> data, int64_t passwordCode,
                                                   int32_t interval);
    static std::span<uint8_t> DecryptBytesInterval(std::span<uint8_t> data, int64_t passwordCode,
                                                   int32_t interval);
    static std::span<uint8_t> EncryptBytes(std::span<uint8_t> data, std::string_view passwordCode);
    static std::span<uint8_t> DecryptBytes(std::span<uint8_t> data, std::string_view passwordCode);

    // Validates the key, builds and caches its two tables when missing, and returns the
    // enciphering table (isGetEncryptArray) or the deciphering one. The reference stays valid
    // for the life of the process (until ResetForTest).
    static const std::vector<uint8_t>& CheckAndInitKeyArray(int64_t passwordCode, bool isGetEncryptArray);
    static const std::vector<uint8_t>& CheckAndInitKeyArray(std::string_view passwordCode,
                                                            bool isGetEncryptArray);
    // The first cached password table of that text, or nullptr.
    static const std::vector<uint8_t>* GetKeyByPassword(std::string_view passwordCode,
                                                        bool isGetEncryptArray);

    // Test only: empties the caches and restores the class-initialisation state.
    static void ResetForTest();

  private:
    static void BuildCodeTables(int64_t passwordCode);
    static void BuildPasswordTables(const std::string& password, const std::u16string& units);
    static void MarkDecoy();
};
