#pragma once
// Thin wrapper over OpenSSL libcrypto: the one place the shell touches a crypto library.
// Bytes travel as std::string (any byte values). Every call uses its own context, so the
// functions are safe to call from any thread. Failures throw CryptoError.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace crypto {

struct CryptoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// AES-128 in ECB mode with PKCS#7 padding; the key must be 16 bytes.
std::string Aes128EcbEncrypt(std::string_view key16, std::string_view plain);
// Throws CryptoError on a wrong key length or bad padding.
std::string Aes128EcbDecrypt(std::string_view key16, std::string_view cipher);

std::string Md5(std::string_view data);     // 16 raw bytes
std::string Sha256(std::string_view data);  // 32 raw bytes
std::string ToHexLower(std::string_view bytes);
// SHA-256 as 64 lowercase hex digits: the form of every digest the content server signs.
std::string Sha256Hex(std::string_view data);
std::string Sha256Hex(std::span<const std::uint8_t> data);

// Ed25519: keys are the raw 32-byte forms, signatures 64 bytes.
struct Ed25519KeyPair {
    std::string privateKey;  // secret: never log or ship it
    std::string publicKey;
};
Ed25519KeyPair Ed25519Generate();
std::string Ed25519PublicFromPrivate(std::string_view privateKey);
std::string Ed25519Sign(std::string_view privateKey, std::string_view message);
// False for any malformed key or signature, never throws.
bool Ed25519Verify(std::string_view publicKey, std::string_view message, std::string_view signature);

std::string Base64Encode(std::string_view bytes);
// Standard alphabet with padding, strictly: throws CryptoError on anything else (white
// space, padding that is missing or not at the end, characters outside the alphabet, set
// bits after the last byte).
std::string Base64Decode(std::string_view text);

// Cryptographically strong random bytes.
std::string RandomBytes(std::size_t count);

}  // namespace crypto
