/*
 * Builds the ramp textures once from the packaged list, finds them by part of their name, and
 * reads back the intensity that the name carries.
 */
#include "game/characters/cosmetics/light_ramps.h"

#include "base/package.h"

namespace QovGameLogic::LightRamps {
namespace {

std::vector<TexturePtr> ReadRamps() {
    const Json file = Package::ReadJson("characters/light_ramps.json");
    std::vector<TexturePtr> ramps;
    for (const auto& [name, ramp] : file.Members()) {
        const Color shade = Color::Parse(ramp["shade"].AsString(), Color::White());
        const Color light = Color::Parse(ramp["light"].AsString(), Color::White());
        ramps.push_back(Texture::Generate({.width = 32, .mipmaps = false, .name = name}, [shade, light](Vec2 uv) {
            // An x of 0.575 lies halfway between the two bounds and gives an even mix of shade and
            // light.
            return Lerp(shade, light, InverseLerp(0.4f, 0.75f, uv.x));
        }));
    }
    return ramps;
}

TexturePtr FirstNamed(std::string_view place) {
    static const auto& ramps = *new std::vector<TexturePtr>{ReadRamps()};
    // Where several names contain the place, the file's order decides.
    const auto ramp = std::ranges::find_if(ramps, [&](const TexturePtr& each) { return Contains(each->name, place); });
    return ramp != ramps.end() ? *ramp : nullptr;
}

} // namespace

TexturePtr Find(std::string_view place) {
    const TexturePtr ramp = FirstNamed(place);
    return ramp ? ramp : FirstNamed(Fallback);
}

float Intensity(std::string_view rampName) {
    // A decimal comma is accepted: "0,75-X" gives 0.75, as does "750-X". A name without a number
    // gives 0.
    const float value = ParseFloat(Replace(Split(rampName, '-').front(), ",", ".")).value_or(0);
    return value > 1 ? value / 1000 : value;
}

} // namespace QovGameLogic::LightRamps
