#pragma once

#include "game/prelude.h"

#include "game/kit/layouts.h"
#include "game/kit/views/avatar_view.h"
#include "game/kit/views/bar_view.h"
#include "game/kit/views/styled_button.h"

namespace QovGameLogic::kit {

struct BarDesc {
    std::string name = "Bar";
    /// Left out: the parent's width by 46; a ring is 100 square.
    Where place;
    float value = 0;
    Tone tone = Tone::Primary;
    /// Shown right of the fill. It can also be set later, through `count` or `SetProgress`.
    std::string count;
    /// Off for a bar whose figures stand beside it in a counter of their own: it then has no `count`.
    bool counted = true;
    /// Makes it a star bar: where the stars lie, from 0 to 1.
    std::vector<float> stars;
};

BarView& Bar(Node& parent, const BarDesc& desc = {});
/// A bar bent into a circle. Put an `Icon` in it.
BarView& RingBar(Node& parent, const BarDesc& desc = {});

struct VersusParts {
    /// Its `fillAmount` is the player's share.
    BarView& bar;
    AvatarView& player;
    AvatarView& rival;
};

/// The faces reach 45 past each end.
VersusParts VersusBar(Node& parent, const BarDesc& desc = {.value = 0.5f});

struct AmountDesc {
    std::string name = "Amount";
    /// Left out: 220 by 72. The picture and the figures follow the height.
    Where place;
    /// A pictogram by name, or else a sprite.
    std::string icon;
    SpritePtr sprite;
    std::string text;
    Color color = White;
    Justify along = Justify::Centre;
    /// On a dark, leaning plate.
    bool plated = false;
};

struct AmountParts {
    Node& root;
    Image& icon;
    Text& amount;
};

/// A picture and a number side by side: a price, a prize, a counter.
AmountParts Amount(Node& parent, const AmountDesc& desc);
/// A clock and the text beside it.
Text& Countdown(Node& parent, const Where& place = {}, std::string name = "Countdown");

struct WalletDesc {
    std::string name = "Wallet";
    /// Left out: 262 by 68. The picture reaches 34 past the left end.
    Where place;
    SpritePtr sprite;
    std::string text = "0";
    /// Shows the "+", and makes the whole pill a button. Giving `onClick` does so too.
    bool plus = false;
    Action onClick;
};

struct WalletParts {
    Node& root;
    Image& icon;
    Text& amount;
    /// Null without the "+".
    Ref<StyledButton> button;
};

/// The pill that shows how much of a currency the player has.
WalletParts Wallet(Node& parent, const WalletDesc& desc);

struct PlayerPlateParts {
    Node& root;
    AvatarView& avatar;
    Text& name;
    Text& level;
    BarView& experience;
};

/// The player's face, name, level and experience. Left without a place, it lies at the top left of the screen.
PlayerPlateParts PlayerPlate(Node& parent, const Where& place = {}, std::string name = "PlayerPlate");
/// Shows a player's name on its plate: on one line where it reads there whole, else on two, broken at the space that
/// balances them, over a thinner experience bar; a line too long even then is cut.
void ShowPlateName(Text& text, Node& experience, std::string_view name);

} // namespace QovGameLogic::kit
