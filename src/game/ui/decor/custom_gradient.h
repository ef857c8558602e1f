#pragma once

#include "game/prelude.h"

#include "engine/render/texture.h"

namespace QovGameLogic {

/// An editable run of colours, as the light ramps use them. It starts from black to white and always keeps a key.
class CustomGradient {
public:
    ND_MEMBER_ENUM(BlendMode, Linear, Discrete);

    struct ColourKey {
        Color colour;
        float time = 0;

        [[nodiscard]] Json WriteJson() const;
        void ReadJson(const Json& json);
    };

    /// Goes after the keys of the same time. Gives its index.
    int AddKey(Color colour, float time);
    void RemoveKey(int index);
    /// Gives the key's new index.
    int UpdateKeyTime(int index, float time);
    void UpdateKeyColour(int index, Color colour) { keys.at(index).colour = colour; }
    void SetGradientAlpha(float alpha);
    [[nodiscard]] int NumKeys() const { return static_cast<int>(keys.size()); }
    [[nodiscard]] ColourKey GetKey(int index) const { return keys.at(index); }

    [[nodiscard]] Color Evaluate(float time) const;
    /// One pixel high.
    [[nodiscard]] TexturePtr GetTexture(int width) const;
    /// Writes a PNG file under the game's data folder.
    bool SaveTexture(int resolution, const std::string& pathAndName) const;

    BlendMode blendMode = BlendMode::Linear;
    bool randomizeColour = false;
    /// Sorted by time.
    std::vector<ColourKey> keys{{Color::Black(), 0}, {Color::White(), 1}};
    ND_FIELDS(blendMode, randomizeColour, keys)
};

} // namespace QovGameLogic
