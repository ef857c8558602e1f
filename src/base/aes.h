#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nd {

/// The cipher of cached files: text in, Base64 out. It discourages editing by hand and protects no secret.
class AES {
public:
    /// The build's tools and the game must be run with the same settings.
    struct Settings {
        std::string passPhrase;                      ///< NEVERDROP_SAVE_PASS
        std::string salt = "Rk2mWp7T";               ///< NEVERDROP_SAVE_SALT
        std::string initVector = "Hq3L#vtu58bWcEj9"; ///< NEVERDROP_SAVE_VECTOR, 16 bytes

        bool operator==(const Settings&) const = default;
    };

    /// Read from the environment on first use, and again after ProcessState::Reset.
    static const Settings& Defaults();

    /// An empty salt or vector selects the default. Throws std::invalid_argument for a vector of the wrong length.
    static std::string Encrypt(std::string_view plain, std::string_view passPhrase = Defaults().passPhrase,
                               std::string_view salt = {}, std::string_view initVector = {});
    /// Nothing when the text is damaged or was enciphered with another key.
    static std::optional<std::string> Decrypt(std::string_view cipher,
                                              std::string_view passPhrase = Defaults().passPhrase,
                                              std::string_view salt = {}, std::string_view initVector = {});
};

} // namespace nd
