#pragma once

#include "game/prelude.h"

#include "game/kit/layouts.h"
#include "game/kit/views/card_view.h"

namespace QovGameLogic::kit {

struct CardDesc {
    std::string name = "Card";
    /// Left out: `CardWidth` by `CardHeight`. Only the width decides the card's scale.
    Where place;
    /// The trick's name, as it stands.
    std::string title;
    Rarity rarity = Rarity::Common;
    /// It covers a window of 206 by 222.
    SpritePtr art;
    /// 0 leaves that corner bare.
    int level = 0, points = 0;
    bool locked = false;
    bool glows = false;
    /// Without it the picture runs down to the frame, for a card whose name is written beside it.
    bool nameplate = true;
};

CardView& Card(Node& parent, const CardDesc& desc = {});
/// For a card drawn too small for its name to be read: its nameplate carries the level's tag instead, in letters of
/// that many of the card's points, and the name is for its caller to write beside it.
void ShowLevelOnNameplate(CardView& card, float letters);
/// Gives a card that is already made its nameplate back, or lets its picture take the nameplate's room, as a card does
/// while it is drawn too small for anything on its nameplate to be read. Without the nameplate its title is hidden.
void ShowNameplate(CardView& card, bool shown);
/// Writes a card's name on one line, smaller as far as it still reads and cut short beyond that, for a card with
/// something hung over its nameplate's foot where a second line would run.
void NameOnOneLine(CardView& card);
/// Writes a card's name on one line as far as it reads there, as `NameOnOneLine` does, and a name too long for that on
/// two, so that no name is cut short.
void NameWhole(CardView& card);
/// The back of a card, for one that is face down.
SpritePtr CardBackSprite();

} // namespace QovGameLogic::kit
