#pragma once

#include "game/prelude.h"

#include "engine/render/texture.h"

namespace QovGameLogic {

/// One skin of an item.
struct TexturePack {
    /// The localization key of the name that players read.
    std::string NameKey() const { return "Skin_" + skinName; }

    std::string skinName;
    /// What follows the colon in a look's slot.
    std::string skinCode;
    /// The male entry, then the female one. Either may be null.
    std::array<TexturePtr, 2> color;
    std::array<TexturePtr, 2> normal;
    /// What the skin looks like at a glance: its main colour and its trim.
    Color mainColor;
    Color trimColor;
};

} // namespace QovGameLogic
