#pragma once

#include "game/prelude.h"

#include "game/kit/layouts.h"
#include "game/kit/views/styled_button.h"

namespace QovGameLogic::kit {

struct ButtonDesc {
    std::string name = "Button";
    /// Left out: 340 by 116.
    Where place;
    /// A localization key; or else `text`, which shows as it stands.
    std::string key, text;
    Tone tone = Tone::Primary;
    /// Before the label: a pictogram by name, or else a sprite such as `CoinSprite()`.
    std::string icon;
    SpritePtr sprite;
    /// Sets the pictogram above the label, for a tall button.
    bool stacked = false;
    /// After the label, a dark chip with this picture and amount.
    SpritePtr costSprite;
    std::string cost;
    std::string sound = ClickSound;
    /// Goes into the button's `wired` list.
    Action onClick;
};

/// It always has a `label`, an `icon` and a hidden `badge`.
StyledButton& Button(Node& parent, const ButtonDesc& desc);
/// The same in the tones that are asked for most, whatever the description's.
StyledButton& SecondaryButton(Node& parent, ButtonDesc desc);
/// The label is the price.
StyledButton& GemButton(Node& parent, ButtonDesc desc);
StyledButton& CoinButton(Node& parent, ButtonDesc desc);
/// For what a watched video pays for.
StyledButton& VideoButton(Node& parent, ButtonDesc desc);

struct IconButtonDesc {
    std::string name = "IconButton";
    /// Left out: 104 by 110.
    Where place;
    std::string icon;
    Tone tone = Tone::Secondary;
    std::string sound = ClickSound;
    Action onClick;
};

/// Square and upright. Change its picture with `icon->sprite = IconSprite(...)`.
StyledButton& IconButton(Node& parent, const IconButtonDesc& desc);

struct EmojiButtonDesc {
    std::string name = "EmojiButton";
    /// Left out: 128 square. The caption hangs over the bottom edge.
    Where place;
    std::string key, text;
    /// An emoji, or else a sprite.
    std::string emoji;
    SpritePtr sprite;
    Tone tone = Tone::Secondary;
    std::string sound = ClickSound;
    Action onClick;
};

StyledButton& EmojiButton(Node& parent, const EmojiButtonDesc& desc);

/// Makes a card, a tile or a row into a button, which shrinks a little under the finger.
StyledButton& Tappable(Node& node, Action onClick = {}, std::string sound = ClickSound);

} // namespace QovGameLogic::kit
