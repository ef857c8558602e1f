/*
 * Recognises web addresses by their scheme, ignoring case, and percent-encodes text byte by byte.
 */
#include "platform/web_address.h"

#include "base/text.h"

namespace nd::platform {

bool IsWebAddress(std::string_view address) {
    const std::string start = ToLower(address.substr(0, 8));
    return start.starts_with("http://") || start.starts_with("https://");
}

std::string EscapeForAddress(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        // std::isalnum must not get a negative char; each byte above 0x7F is escaped, so a UTF-8
        // "é" becomes %C3%A9.
        const auto byte = static_cast<unsigned char>(letter);
        const bool isPlain = byte < 0x80 && (std::isalnum(byte) || Contains("-._~", {&letter, 1}));
        escaped += isPlain ? ToText(letter) : Format("%{0:X2}", byte);
    }
    return escaped;
}

} // namespace nd::platform
