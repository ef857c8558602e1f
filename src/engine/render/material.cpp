/*
 * Keeps a shader's name and a map of property values, and answers typed reads from it. The getters
 * look a property up with Find and pass the result through ValueOr, which settles what a missing
 * value reads as. The setters all end in Set.
 */
#include "engine/render/material.h"

namespace nd {
namespace {

template <class T>
T ValueOr(const Material::Value* value, T fallback) {
    // get_if gives null both for a null pointer and for a value of another type, so GetFloat on a
    // property that holds a colour returns the fallback.
    const T* held = std::get_if<T>(value);
    return held ? *held : fallback;
}

} // namespace

MaterialPtr Material::Create(std::string shader, Color color, TexturePtr texture) {
    auto material = std::make_shared<Material>();
    material->shader = std::move(shader);
    material->SetColor(color);
    // Without a texture the property stays unset, so Find returns null for it rather than a held
    // null texture.
    if (texture) material->SetTexture("_Texture", std::move(texture));
    return material;
}

float Material::GetFloat(std::string_view property, float fallback) const {
    return ValueOr(Find(property), fallback);
}

Color Material::GetColor(std::string_view property) const {
    return ValueOr(Find(property), Color{1, 1, 1, 1});
}

TexturePtr Material::GetTexture(std::string_view property) const {
    // The type is spelled out because nullptr alone would be deduced as a type that the variant
    // does not hold.
    return ValueOr<TexturePtr>(Find(property), nullptr);
}

const Material::Value* Material::Find(std::string_view property) const {
    const auto found = m_properties.find(property);
    return found == m_properties.end() ? nullptr : &found->second;
}

void Material::Set(std::string_view property, Value value) {
    // Replaces an earlier value even when its type differs.
    m_properties.insert_or_assign(std::string(property), std::move(value));
}

} // namespace nd
