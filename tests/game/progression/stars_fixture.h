/*
 * Shared base for tests that need a player of a given level: it starts the game, opens the menu
 * and plays driver command lines, with short ways to the profile and a star's card.
 */
#pragma once

#include "driver/command.h"
#include "game/data/game_settings.h"
#include "game/match/game_app_director.h"
#include "game/progression/stars/character_progress_manager.h"
#include "game/tricks/data/trick_data.h"
#include "support/game_test.h"
#include "support/service_spy.h"

namespace QovGameLogic {

/// The main menu of a player who has played up to a level.
class StarsFixture : public GameTest {
protected:
    using Progress = CharacterProgressManager;

    void StartOnMenu(int level, std::string edition = "online") {
        Start(std::move(edition));
        Open("MainMenu", LoadMode::Single);
        Run({Format("reach {}", level)});
    }

    void Run(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) {
            try {
                // A failure is thrown again with the command that caused it and a dump of the
                // current state, since the driver's own message need not say which line of a
                // script stopped.
                driver.Run(line);
            } catch (const driving::Failure& failure) {
                throw driving::Failure(Format("{}: {}\n{}", line, failure.what(), driving::CurrentState().Dump()));
            }
        }
    }

    /// Wins quick matches until the level-up challenge is due.
    void FillTheBar() {
        // Checked before each match, so a bar that is already full plays none.
        while (!GameAppDirector::isLevelUpChalange()) {
            driver.Tap("PlayButton");
            driver.Wait(2);
            driver.TryTap("PlayStarButton");
            Run({"until gone MainMenu", "settle"});
        }
    }

    // Needs a profile to be set. Fetch it again after GameSettings::user is replaced, as the
    // reference stays with the old profile.
    static Profile& User() { return *GameSettings::user; }
    static CardPtr CardOf(ActorList star) { return GameSettings::GetCardModel(star); }
};

} // namespace QovGameLogic
