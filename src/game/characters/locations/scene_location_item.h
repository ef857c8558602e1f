#pragma once

#include "game/prelude.h"

#include "engine/paint/sprite.h"

namespace QovGameLogic {

/// A location as menus know it. There is one of each for the whole run, so what the shop writes, everyone reads.
struct SceneLocationItem {
    static constexpr int NeverUnlocks = 99;

    /// Null for an id that is not packaged.
    static SceneLocationItem* Load(std::string_view id);
    /// The default location for an id that is not packaged.
    static SceneLocationItem& LoadOrDefault(std::string_view id);
    /// Where a player who has chosen no location plays: the one that a new account is given, in the service's
    /// content, so that the game shows the place that the player owns.
    static const std::string& DefaultPlace();
    /// Those that may stand in for a location that this game cannot play: all but the star challenges' stadium.
    static std::vector<std::string> StandIns();
    static const std::string& TournamentsPlace();
    static const std::string& StarChallengesPlace();

    std::string itemId;
    std::string countryName;
    std::string locationName;
    /// Square.
    SpritePtr locationStoreImage;
    /// In the shape of the screen.
    SpritePtr championLocationImage;
    int softPrice = 0;
    int hardPrice = 0;
    std::string ombrelSceneName;
    /// The result of the last attempt to buy it.
    bool isBought = false;
    bool isUnlocked = false;
    int unlockLevel = NeverUnlocks;
    /// Where every tournament match is played.
    bool tournaments = false;
    /// Where the stars challenge the player; a challenge that names it is played elsewhere.
    bool starChallenges = false;
};

} // namespace QovGameLogic
