/*
 * Keeps colour keys in order of time and samples between them. Adding a key finds its sorted
 * place, and moving one removes and adds it again, so indices may change with either. Evaluate
 * relies on that order and on there being at least one key; GetTexture samples it across a row of
 * pixels, which SaveTexture encodes as PNG.
 */
#include "game/ui/decor/custom_gradient.h"

#include "base/files.h"
#include "game/data/save_manager.h"

namespace QovGameLogic {

Json CustomGradient::ColourKey::WriteJson() const {
    const Json parts = Json::Object({{"r", colour.r}, {"g", colour.g}, {"b", colour.b}, {"a", colour.a}});
    return Json::Object({{"colour", parts}, {"time", time}});
}

void CustomGradient::ColourKey::ReadJson(const Json& json) {
    const Json& parts = json["colour"];
    // Only alpha has a fallback of 1, which keeps a colour stored without it opaque.
    colour = {parts["r"].AsFloat(), parts["g"].AsFloat(), parts["b"].AsFloat(), parts["a"].AsFloat(1)};
    time = json["time"].AsFloat();
}

int CustomGradient::AddKey(Color colour, float time) {
    // Looks for a strictly later key, so a key added at 0.5 lands behind those already at 0.5.
    const auto later = std::find_if(keys.begin(), keys.end(), [time](const ColourKey& key) { return key.time > time; });
    const auto added = keys.insert(later, {colour, time});
    return static_cast<int>(added - keys.begin());
}

void CustomGradient::RemoveKey(int index) {
    // An index out of range and the removal of the last key are ignored, as Evaluate needs a key
    // to read.
    if (NumKeys() > 1 && index >= 0 && index < NumKeys()) keys.erase(keys.begin() + index);
}

int CustomGradient::UpdateKeyTime(int index, float time) {
    // The colour is copied before the key is erased. A bad index throws here.
    const Color colour = GetKey(index).colour;
    RemoveKey(index);
    return AddKey(colour, time);
}

void CustomGradient::SetGradientAlpha(float alpha) {
    for (ColourKey& key : keys) key.colour.a = alpha;
}

Color CustomGradient::Evaluate(float time) const {
    // These defaults serve times outside the keys: before the first key both ends become the
    // first, and past the last key both become the last.
    ColourKey left = GetKey(0), right = keys.back();
    for (const ColourKey& key : keys) {
        if (key.time < time) left = key;
        if (key.time > time) {
            right = key;
            break;
        }
    }
    // Discrete takes the later key's colour: between black at 0 and white at 1, time 0.25 gives
    // white, where Linear gives a quarter of the way.
    if (blendMode == BlendMode::Discrete) return right.colour;
    return Lerp(left.colour, right.colour, InverseLerp(left.time, right.time, time));
}

TexturePtr CustomGradient::GetTexture(int width) const {
    // At least two pixels, since the position is divided by pixels - 1. With 5 pixels the samples
    // lie at 0, 0.25, 0.5, 0.75 and 1.
    const int pixels = std::max(2, width);
    const TexturePtr texture = Texture::Create({.width = pixels, .height = 1, .mipmaps = false});
    for (int x = 0; x < pixels; ++x)
        texture->SetPixel(x, 0, Evaluate(static_cast<float>(x) / static_cast<float>(pixels - 1)));
    return texture;
}

bool CustomGradient::SaveTexture(int resolution, const std::string& pathAndName) const {
    const auto file = Files::JoinInside(SaveManager::GetPersistentDataPath(), pathAndName);
    // Without a usable path the texture is not even made, and the result is false.
    return file && Files::Replace(*file, GetTexture(resolution)->EncodePng());
}

} // namespace QovGameLogic
