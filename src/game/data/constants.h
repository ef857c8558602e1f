#pragma once

#include "game/prelude.h"

#include <map>
#include <string>
#include <vector>

#include "engine/paint/sprite.h"
#include "game/data/actor_list.h"

namespace QovGameLogic {

/// Values that several areas of the game share.
struct Constants {
    /// A mode that opens at a player level. `Key` names its picture; the rest are text keys.
    struct UnlockContentStruct {
        std::string Key;
        std::string UnlockedTitle;
        std::string UnlockedDescription;
        std::string LockedTitle;
        std::string LockedDescription;
    };

    /// The preference that names the scene to open after start-up and after the first lesson.
    static constexpr const char* PLAYER_LAST_MENU_OP = "PLAYER_LAST_MENU_OP";
    /// The link that invitations share.
    static constexpr const char* OneLink = "https://neverdrop.example/get";
    static constexpr const char* ADS_ANALYTICS_NAME = "Adverstise";
    static constexpr int FEATURE_OFFER_LEVEL = 4;
    /// The level that opens the champions' road, whose button stays locked until then.
    static constexpr int ChampionsLevel = 3;
    /// The coin unit of level-up bags.
    static constexpr int BASE_COINS = 25;

    static const UnlockContentStruct ChampionStruct;
    static const UnlockContentStruct TournamentStruct;
    static const std::map<int, UnlockContentStruct> UNLOCK_CONTENT_BY_LEVEL;
    /// The stars that are never offered on trial.
    static const std::vector<ActorList> NotEnableToTry;

    /// The display name of every playable star; `Default` and `Tutorial` have none.
    static std::map<ActorList, std::string> ACTOR_TO_STRING;
    /// The lowest level for daily goals and season rewards: the service's tuning, so that the game offers them where
    /// the service counts them. Out of reach once the offline edition, which has neither, closes them.
    [[nodiscard]] static int DailyGoalsLevel();
    static inline bool dailyGoalsClosed = false;
    static inline const StartState dailyGoalsClosedAtStart{dailyGoalsClosed};
    /// The retry with a video is still to be had after a lost challenge.
    static inline bool CanUseRetry = true;
    static inline const StartState CanUseRetryAtStart{CanUseRetry};
    /// The main menu reopens the trick screen when it next starts.
    static inline bool BACK_TO_CREATE_CHALLENGE = false;
    static inline const StartState BACK_TO_CREATE_CHALLENGEAtStart{BACK_TO_CREATE_CHALLENGE};

    [[nodiscard]] static SpritePtr GetActor2DSprite(ActorList actor);
    /// Takes new names from the title data's list of {"Id", "Name"}.
    static void UpdateActorsNames(std::string_view actors);
};

} // namespace QovGameLogic
