#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Bytes travel in a std::string.
namespace nd::Crypto {

/// The digest in lower-case hexadecimal.
std::string Sha256(std::string_view bytes);
/// Unguessable bytes in lower-case hexadecimal, two digits each.
std::string RandomToken(int byteCount = 32);
/// Takes the same time wherever the two differ.
bool SecretsMatch(std::string_view a, std::string_view b);

std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
/// White space is skipped. Nothing when the text is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// PBKDF2 with HMAC-SHA1.
std::string DeriveKey(std::string_view passPhrase, std::string_view salt, int rounds, int byteCount);
/// AES-256-CBC with PKCS#7 padding. Nothing unless the key has 32 bytes and the vector 16.
std::optional<std::string> Encrypt(std::string_view plain, std::string_view key, std::string_view vector);
/// Also nothing when the bytes are cut short or their padding is wrong.
std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key, std::string_view vector);

} // namespace nd::Crypto
