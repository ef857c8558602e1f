#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace nd {

/// A shader file of content/shaders: both stages in one text, told apart by `#ifdef VERTEX`. It may also hold
///   #include "name.glsl"         another file of the folder
///   #pragma translucent          drawn after opaque things, far to near, two-sided, leaving no depth
///   #pragma outline              drawn a second time, back faces only, with OUTLINE defined
///   #pragma default _Name 1 0 0  a property's value when the material gives none
struct ShaderSource {
    /// A missing file is a fault.
    static ShaderSource Load(std::string_view name);

    Vec4 Default(std::string_view property) const;

    std::string text;
    bool translucent = false;
    bool outline = false;
    std::map<std::string, Vec4, std::less<>> defaults;
};

} // namespace nd
