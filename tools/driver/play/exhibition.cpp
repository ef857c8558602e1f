/*
 * Turns a list of trick numbers into a deck and starts a training match with it. The command reads
 * the numbers, passes them to OpenExhibition and then steps the driver until the match has
 * started. OpenExhibition itself only fills static settings and asks for the scene, so its caller
 * has to step the driver before there is a match to play.
 */
#include "driver/play/exhibition.h"

#include "driver/command.h"
#include "game/data/game_settings.h"
#include "game/data/profile.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_app_director.h"
#include "game/match/game_manager.h"
#include "game/tricks/cards/card_model.h"

namespace QovGameLogic::driving {
namespace {

void ExhibitionCommand(Driver& driver, Words& words) {
    std::vector<int> ids;
    while (!words.IsEmpty()) ids.push_back(static_cast<int>(words.Number()));
    OpenExhibition(ids);
    driver.Step();
    driver.Until("the match", [] { return GameManager::Instance() && GameManager::Instance()->HasStarted(); });
}

const CommandRegistration command{"exhibition", ExhibitionCommand};

} // namespace

void OpenExhibition(const std::vector<int>& trickIds) {
    // A profile that is already there keeps its scene and its progress, and only its deck is
    // replaced.
    if (!GameSettings::user) {
        GameSettings::user = std::make_shared<Profile>();
        GameSettings::user->profileSceneId = "FranceTallowmere";
        // Short of a level-up, which would score every card at the highest level.
        GameSettings::user->currentLevelPlayerProgression.xp = 1;
    }
    GameSettings::user->deckStats.clear();
    for (const TrickPtr& trick : TrickData::LoadOnDemandTrickList(trickIds)) {
        GameSettings::user->deckStats.push_back(
            std::make_shared<CardModel>(CardModel{.itemID = ToText(trick->id), .trick = trick, .level = 1}));
    }
    GameManager::SelectCommonGame();
    GameAppDirector::currentModeToSet = GameMode::Training;
    GameAppDirector::currentChallenge = nullptr;
    Scenes::Load("GameScene");
}

} // namespace QovGameLogic::driving
