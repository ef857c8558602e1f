#include "base/aes.h"

#include "base/crypto.h"
#include "base/process_state.h"
#include "base/text.h"

#include <stdexcept>

namespace nd {
namespace {

std::string DeriveKey(std::string_view passPhrase, std::string_view salt) {
    constexpr int Rounds = 1000;
    constexpr int KeyBytes = 32;
    return Crypto::DeriveKey(passPhrase, salt, Rounds, KeyBytes);
}

/// The default settings, and their key once it is wanted: deriving is slow by design, and start-up reads some twenty
/// files.
struct Defaults {
    std::optional<AES::Settings> settings;
    std::string key;

    bool operator==(const Defaults&) const = default;
};

Defaults defaults;
const StartState defaultsAtStart{defaults};

std::string KeyFor(std::string_view passPhrase, std::string_view salt) {
    const AES::Settings& settings = AES::Defaults();
    if (salt.empty()) salt = settings.salt;
    if (passPhrase != settings.passPhrase || salt != settings.salt) return DeriveKey(passPhrase, salt);
    if (defaults.key.empty()) defaults.key = DeriveKey(passPhrase, salt);
    return defaults.key;
}

std::string_view VectorFor(std::string_view given) {
    return given.empty() ? AES::Defaults().initVector : given;
}

void TakeFromEnvironment(const char* name, std::string& setting) {
    if (const char* value = std::getenv(name)) setting = value;
}

} // namespace

const AES::Settings& AES::Defaults() {
    if (!defaults.settings) {
        Settings& settings = defaults.settings.emplace();
        TakeFromEnvironment("NEVERDROP_SAVE_PASS", settings.passPhrase);
        TakeFromEnvironment("NEVERDROP_SAVE_SALT", settings.salt);
        TakeFromEnvironment("NEVERDROP_SAVE_VECTOR", settings.initVector);
    }
    return *defaults.settings;
}

std::string AES::Encrypt(std::string_view plain, std::string_view passPhrase, std::string_view salt,
                         std::string_view initVector) {
    const auto cipher = Crypto::Encrypt(plain, KeyFor(passPhrase, salt), VectorFor(initVector));
    if (!cipher) throw std::invalid_argument("The cipher's vector must have 16 bytes");
    return Crypto::ToBase64(*cipher);
}

std::optional<std::string> AES::Decrypt(std::string_view cipher, std::string_view passPhrase, std::string_view salt,
                                        std::string_view initVector) {
    // A text that travelled in an address has had its plus signs turned into spaces.
    const auto bytes = Crypto::FromBase64(Replace(cipher, " ", "+"));
    if (!bytes) return std::nullopt;
    auto plain = Crypto::Decrypt(*bytes, KeyFor(passPhrase, salt), VectorFor(initVector));
    if (plain) plain->erase(plain->find_last_not_of('\0') + 1);
    return plain;
}

} // namespace nd
