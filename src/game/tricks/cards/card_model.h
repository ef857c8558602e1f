#pragma once

#include "game/prelude.h"

#include <memory>
#include <string>
#include <vector>

#include "base/json.h"

namespace QovGameLogic {

struct TrickData;

/// The player's hold on one trick. Screens share cards by pointer, so a change shows wherever the card is held.
struct CardModel {
    /// The inventory instance of an owned card; otherwise the trick id as text.
    std::string itemID;
    /// The text key of the card's title; empty for cards that are not in the catalog.
    std::string Description;
    std::shared_ptr<TrickData> trick;
    /// 0 while the player does not own the card.
    int level = 0;
    /// Every copy ever collected: an upgrade uses none up.
    int cards = 0;

    /// The copies that count towards the next level.
    [[nodiscard]] int xp() const;
    /// The copies needed to leave this level.
    [[nodiscard]] int maxxp() const;
    /// The coins needed to leave this level.
    [[nodiscard]] int cost() const;
    [[nodiscard]] bool CanUp() const { return xp() >= maxxp(); }
    [[nodiscard]] bool MaxLevel() const;
    /// The points that the trick scores at this level.
    [[nodiscard]] int averagePontuation() const;
    [[nodiscard]] int NextAveragePontuation() const;
    [[nodiscard]] int CalculateAverage(int atLevel) const;

    [[nodiscard]] Json WriteJson() const;
    /// Throws JsonError for a card without a trick.
    void ReadJson(const Json& json);
};

using CardPtr = std::shared_ptr<CardModel>;
using CardList = std::vector<CardPtr>;

/// The first card of the list for that trick, or null.
[[nodiscard]] CardPtr FindCard(const CardList& cards, int trickId);

} // namespace QovGameLogic
