// Playing on from level to level.

#include "driver/command.h"
#include "driver/guide/bag_slots.h"
#include "driver/guide/card_upgrades.h"
#include "driver/guide/settle.h"
#include "driver/screen_reader.h"
#include "game/data/game_settings.h"
#include "protocol/rewards.h"

namespace QovGameLogic::driving {
namespace {

/// A level takes some dozen wins at most, so a player who needs more than this is not getting on.
constexpr int MostMatchesForALevel = 60;

bool TapIfShown(Driver& driver, const char* name) {
    return Screen::Reach(name) && driver.TryTap(name);
}

/// The windows of a level-up, none of which is left but by going on.
const ObstacleRegistration windows{11, [](Driver& driver) {
                                       return TapIfShown(driver, "ChallengeButton") ||
                                              TapIfShown(driver, "VictoryNextButton") ||
                                              TapIfShown(driver, "LevelUpStarter") ||
                                              TapIfShown(driver, "OpenLevelUpBagButton");
                                   }};

/// Whatever the play button leads to: a quick match, a level-up challenge or a star's lesson. Says whether it stopped
/// at `stopAt` on the way back to the menu.
bool PlayOnce(Driver& driver, const std::function<bool()>& stopAt) {
    driver.Tap("PlayButton");
    driver.Until("a match", [] { return !Screen::Reach("PlayButton"); });
    driver.Until("the way to a match", [] {
        return !Scenes::IsLoaded("MainMenu") || Screen::Reach("PlayStarButton") || Screen::Reach("ChallengeButton") ||
               Screen::Reach("NextStarButton") || Scenes::IsLoaded("Tutorial");
    });
    // The roster may open on a star that was only on trial.
    while (Screen::Reach("NextStarButton") && !TapIfShown(driver, "PlayStarButton")) {
        driver.Tap("NextStarButton");
        driver.Wait(1);
    }
    return SettleOnMenuUnless(driver, stopAt);
}

/// The rivals' cards rise with their level, so a player who has just lost opens the bags that are ready, starts the
/// next one, and spends coins on cards and on the star's card before playing again. A player who wins plays on.
void CatchUp(Driver& driver) {
    for (int bags = 0; bags < protocol::BagSlotCount && TendBagSlots(driver); ++bags) {
    }
    if (CanUpgradeACard()) UpgradeCards(driver);
    if (CanUpgradeTheStar()) UpgradeTheStar(driver);
}

/// `reach LEVEL until TARGET` leaves the last level's windows open once TARGET shows among them, so that a script can
/// look at them; the level itself is then raised by the taps that follow.
void Reach(Driver& driver, Words& words) {
    const int wanted = static_cast<int>(words.Number());
    const std::string target = words.Take("until") ? words.Rest() : std::string{};
    // Only on the way from the level before the last, whose windows' first tap may already have raised the level.
    const auto stopsAt = [&](int level) -> std::function<bool()> {
        return [&, level] { return !target.empty() && level == wanted - 1 && Screen::Reach(target); };
    };
    // A script may reach on from the first launch, before there is a player.
    std::optional<int> startLevel;
    const auto fromTheStart = [&] {
        if (!startLevel && GameSettings::user) startLevel = GameSettings::user->level();
        return startLevel && stopsAt(*startLevel)();
    };
    if (SettleOnMenuUnless(driver, fromTheStart)) return;
    while (GameSettings::user->level() < wanted) {
        const int level = GameSettings::user->level();
        const std::function<bool()> stopAt = stopsAt(level);
        for (int matches = 0, xp = GameSettings::user->xp(); GameSettings::user->level() == level; ++matches) {
            if (matches == MostMatchesForALevel) throw Failure(Format("cannot get past level {0}", level));
            if (PlayOnce(driver, stopAt)) return;
            const bool lost = GameSettings::user->level() == level && GameSettings::user->xp() <= xp;
            xp = GameSettings::user->xp();
            if (lost) CatchUp(driver);
        }
    }
    if (!target.empty()) throw Failure(Format("reached level {0} without {1} showing", wanted, target));
}

const CommandRegistration reach{"reach", Reach};

} // namespace
} // namespace QovGameLogic::driving
