#pragma once

#include <string>
#include <string_view>

namespace nd::platform {

/// Whether the address begins with "http://" or "https://".
bool IsWebAddress(std::string_view address);
/// Percent-encodes a text for use in an address or a form.
std::string EscapeForAddress(std::string_view text);

} // namespace nd::platform
