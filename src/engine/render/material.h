#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/render/texture.h"

namespace nd {

/// The stock shaders. Each is a file in content/shaders that lists its properties and their defaults; all take
/// "_Color" and, but for the shadow, "_Texture".
namespace Shaders {
/// Two tones, a highlight, a warm rim and an ink outline.
inline constexpr const char* Toon = "toon";
/// Opaque and flat.
inline constexpr const char* Unlit = "unlit";
/// Flat, two-sided and see-through.
inline constexpr const char* Blended = "blended";
/// Flat, two-sided light that only brightens.
inline constexpr const char* Additive = "additive";
/// A soft ink ellipse that fills a quad.
inline constexpr const char* Shadow = "shadow";
} // namespace Shaders

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader's name and values for its properties. Renderers share materials, so a change shows on all of them.
class Material {
public:
    using Value = std::variant<float, Color, TexturePtr>;

    static MaterialPtr Create(std::string shader, Color color = {1, 1, 1, 1}, TexturePtr texture = nullptr);
    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

    void SetFloat(std::string_view property, float value) { Set(property, value); }
    void SetColor(std::string_view property, Color value) { Set(property, value); }
    void SetColor(Color value) { Set("_Color", value); }
    void SetTexture(std::string_view property, TexturePtr value) { Set(property, std::move(value)); }

    float GetFloat(std::string_view property, float fallback = 0) const;
    Color GetColor(std::string_view property = "_Color") const;
    TexturePtr GetTexture(std::string_view property) const;
    /// Null when the property was never set.
    const Value* Find(std::string_view property) const;

    std::string name;
    std::string shader = Shaders::Toon;
    /// Off draws over whatever was drawn before, however near.
    bool depthTest = true;

private:
    void Set(std::string_view property, Value value);

    std::map<std::string, Value, std::less<>> m_properties;
};

} // namespace nd
