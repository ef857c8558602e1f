#include "base/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace nd::Crypto {
namespace {

constexpr std::size_t KeySize = 32;
constexpr std::size_t BlockSize = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int SizeOf(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

std::optional<std::string> RunCipher(std::string_view input, std::string_view key, std::string_view vector,
                                     bool encrypt) {
    if (key.size() != KeySize || vector.size() != BlockSize) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string output(input.size() + BlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(vector), encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), SizeOf(input)) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

} // namespace

std::string Sha256(std::string_view bytes) {
    // Outlives every run: looked up once, as finding the algorithm costs more than hashing a session ticket, which
    // every call does.
    static EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    if (!algorithm || !EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, algorithm, nullptr)) {
        throw std::runtime_error("SHA-256 is not available");
    }
    return ToHex(digest);
}

std::string RandomToken(int byteCount) {
    std::string bytes(byteCount, '\0');
    if (RAND_bytes(Out(bytes), byteCount) != 1) throw std::runtime_error("The system gives no random bytes");
    return ToHex(bytes);
}

bool SecretsMatch(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string ToHex(std::string_view bytes) {
    constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) text += {Digits[byte >> 4], Digits[byte & 15]};
    return text;
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), SizeOf(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char letter) { return std::isspace(letter); });
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    if (digits.size() % 4 != 0 || digits.find('=') < digits.size() - padding) return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(digits), SizeOf(digits)) != SizeOf(bytes)) return std::nullopt;
    return bytes.substr(0, bytes.size() - padding);
}

std::string DeriveKey(std::string_view passPhrase, std::string_view salt, int rounds, int byteCount) {
    std::string key(byteCount, '\0');
    if (!PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), SizeOf(passPhrase), In(salt), SizeOf(salt), rounds, byteCount,
                                Out(key))) {
        throw std::runtime_error("The key could not be derived");
    }
    return key;
}

std::optional<std::string> Encrypt(std::string_view plain, std::string_view key, std::string_view vector) {
    return RunCipher(plain, key, vector, true);
}

std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key, std::string_view vector) {
    return RunCipher(cipher, key, vector, false);
}

} // namespace nd::Crypto
