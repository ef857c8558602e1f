#pragma once

#include <string>

namespace nd {

class Texture;

/// The bytes of a JPEG file. Transparency is lost.
[[nodiscard]] std::string EncodeJpeg(Texture& picture);

} // namespace nd
