#include "platform/core/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace crypto {
namespace {

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;
using PKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

const unsigned char* U(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

std::string AesEcb(std::string_view key, std::string_view in, bool encrypt) {
    if (key.size() != 16) throw CryptoError("AES-128 key must be 16 bytes");
    CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, U(key), nullptr, encrypt ? 1 : 0) != 1)
        throw CryptoError("AES initialisation failed");
    std::string out(in.size() + 16, '\0');
    int len1 = 0;
    int len2 = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &len1, U(in), static_cast<int>(in.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), o + len1, &len2) != 1)
        throw CryptoError(encrypt ? "AES encryption failed"
                                  : "AES decryption failed (bad padding or length)");
    out.resize(static_cast<std::size_t>(len1 + len2));
    return out;
}

std::string Digest(const EVP_MD* md, std::string_view data) {
    unsigned char buf[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(data.data(), data.size(), buf, &len, md, nullptr) != 1) throw CryptoError("digest failed");
    return std::string(reinterpret_cast<char*>(buf), len);
}

}  // namespace

std::string Aes128EcbEncrypt(std::string_view key16, std::string_view plain) {
    return AesEcb(key16, plain, true);
}
std::string Aes128EcbDecrypt(std::string_view key16, std::string_view cipher) {
    return AesEcb(key16, cipher, false);
}

std::string Md5(std::string_view data) { return Digest(EVP_md5(), data); }
std::string Sha256(std::string_view data) { return Digest(EVP_sha256(), data); }

std::string ToHexLower(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 15]);
    }
    return out;
}

std::string Sha256Hex(std::string_view data) { return ToHexLower(Sha256(data)); }
std::string Sha256Hex(std::span<const std::uint8_t> data) {
    return Sha256Hex(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

Ed25519KeyPair Ed25519Generate() {
    const std::string seed = RandomBytes(32);
    return {seed, Ed25519PublicFromPrivate(seed)};
}

std::string Ed25519PublicFromPrivate(std::string_view privateKey) {
    if (privateKey.size() != 32) throw CryptoError("Ed25519 private key must be 32 bytes");
    PKey key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, U(privateKey), 32), EVP_PKEY_free);
    if (!key) throw CryptoError("bad Ed25519 private key");
    std::string pub(32, '\0');
    std::size_t len = 32;
    if (EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char*>(pub.data()), &len) != 1)
        throw CryptoError("Ed25519 public key derivation failed");
    return pub;
}

std::string Ed25519Sign(std::string_view privateKey, std::string_view message) {
    if (privateKey.size() != 32) throw CryptoError("Ed25519 private key must be 32 bytes");
    PKey key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, U(privateKey), 32), EVP_PKEY_free);
    MdCtx ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::string sig(64, '\0');
    std::size_t len = 64;
    if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(sig.data()), &len, U(message),
                       message.size()) != 1)
        throw CryptoError("Ed25519 signing failed");
    sig.resize(len);
    return sig;
}

bool Ed25519Verify(std::string_view publicKey, std::string_view message, std::string_view signature) {
    if (publicKey.size() != 32 || signature.size() != 64) return false;
    PKey key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, U(publicKey), 32), EVP_PKEY_free);
    MdCtx ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!key || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(ctx.get(), U(signature), signature.size(), U(message), message.size()) == 1;
}

std::string Base64Encode(std::string_view bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), U(bytes),
                                  static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

namespace {

int Base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// The decoder of the library skips white space and reads "=" anywhere as a zero digit, so
// the text is checked first: whole groups of four alphabet digits, "=" only as the last one
// or two characters, and no set bits after the last byte (one text per byte string).
void CheckBase64(std::string_view text) {
    const auto bad = [](const char* why) {
        return CryptoError(std::string("malformed base64 text: ") + why);
    };
    if (text.size() % 4 != 0) throw bad("the length is not a multiple of 4");
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const std::size_t digits = text.size() - padding;
    for (std::size_t i = 0; i < digits; ++i) {
        if (Base64Digit(text[i]) < 0)
            throw bad(text[i] == '=' ? "padding before the end" : "a character outside the alphabet");
    }
    if (padding > 0) {
        const int last = Base64Digit(text[digits - 1]);
        if ((padding == 2 ? last & 0x0F : last & 0x03) != 0) throw bad("set bits after the last byte");
    }
}

}  // namespace

std::string Base64Decode(std::string_view text) {
    CheckBase64(text);
    std::string out(3 * (text.size() / 4) + 1, '\0');
    const int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), U(text), static_cast<int>(text.size()));
    if (n < 0) throw CryptoError("malformed base64 text");
    std::size_t len = static_cast<std::size_t>(n);
    // EVP_DecodeBlock counts padding as zero bytes; drop them.
    if (!text.empty() && text.back() == '=') --len;
    if (text.size() >= 2 && text[text.size() - 2] == '=') --len;
    out.resize(len);
    return out;
}

std::string RandomBytes(std::size_t count) {
    std::string out(count, '\0');
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1)
        throw CryptoError("random generator failed");
    return out;
}

}  // namespace crypto
