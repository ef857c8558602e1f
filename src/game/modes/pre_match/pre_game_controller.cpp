/*
 * Fills the versus screen with both players and then moves on to the cards. A static call stores
 * the challenge and the callback and loads the scene on top of what is there. When the component
 * wakes it reads them back, adds the scenery, shows the player and then the opponent, places the
 * camera and starts the timer that hands the callback on.
 */
#include "game/modes/pre_match/pre_game_controller.h"

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/app/transition/loading_controller.h"
#include "game/characters/animation/actor_animation.h"
#include "game/characters/cosmetics/cosmetic_controller.h"
#include "game/characters/locations/scenery.h"
#include "game/data/game_settings.h"
#include "game/modes/challenges/challenge.h"
#include "game/modes/pre_match/cards_shuffle_controller.h"
#include "game/modes/results/game_status_card_info.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

/// Another player's record may hold any number, and not every float fits an int.
constexpr float HighestReputation = 1e9f;

} // namespace

void PreGameController::Show(std::shared_ptr<Challenge> json, Action callback) {
    // Both are stored before the load, because Wake takes them from these static fields and does
    // nothing without a challenge.
    challengeJson = std::move(json);
    m_callback = std::move(callback);
    Scenes::LoadAdditive(SCENE_NAME);
}

void PreGameController::Wake() {
    if (!challengeJson) return;
    AnalyticsController::OnBoardEvent("VersusScreen", "15", "-1");
    Scenery::Add(*stage, challengeJson->arena, Scenery::TimeAt(WallClock::LocalNow()));
    // The player's side is filled first, as the argument: the opponent's side needs that star
    // level for its comparison.
    ShowOpponent(ShowPlayer());
    if (Camera* camera = Camera::Main()) {
        camera->node().SetPosition(cameraPos->Position());
        camera->node().SetRotation(cameraPos->Rotation());
    }
    LoadingController::AnimationOut();
    After(WaitTime, [] { CardsShuffleController::Show(m_callback); });
}

std::optional<int> PreGameController::ShowPlayer() {
    const Profile& user = *GameSettings::user;
    ShowSide(
        challenged,
        {.name = user.name, .level = user.level(), .actor = {user.cosmeticProfile}, .reputation = user.Reputation});
    const CardPtr card = TrickData::GetCardModel(user.selectedSummon);
    const bool hasStar = card && card->trick->type == TrickType::Star;
    ShowStarCard(challenged, hasStar ? card->trick : nullptr, 0);
    return hasStar ? std::optional{challenged.qovStarCard->Level()} : std::nullopt;
}

void PreGameController::ShowOpponent(std::optional<int> playerStarLevel) {
    ShowSide(challenger, challengeJson->challenger);
    const TrickList tricks = TrickData::LoadOnDemandTrickList(challengeJson->tricklist);
    const auto star = std::find_if(tricks.begin(), tricks.end(),
                                   [](const TrickPtr& trick) { return trick->type == TrickType::Star; });
    // Without a star the function ends before the marks are touched, so they stay hidden as the
    // scene built them.
    if (star == tricks.end()) return ShowStarCard(challenger, nullptr, 0);

    const std::vector<int>& levels = challengeJson->challenger.tricklevel;
    const auto position = star - tricks.begin();
    // The level is looked up at the star's index among the tricks, and the list may be shorter: a
    // star at index 3 with three levels gets 0.
    ShowStarCard(challenger, *star, position < std::ssize(levels) ? levels[position] : 0);
    // Read once the card is filled. Levels 5 against 3 give a lead of 2 and the stronger mark;
    // equal levels, or a player without a star, give 0 and neither mark.
    const int lead = playerStarLevel ? challenger.qovStarCard->Level() - *playerStarLevel : 0;
    strongerMark->SetActive(lead > 0);
    weakerMark->SetActive(lead < 0);
}

void PreGameController::ShowSide(const Side& side, const PlayerChallenge& player) {
    side.name->SetText(player.name);
    side.level->SetText(ToText(player.level));
    // The clamp comes before the cast, which is undefined for values outside int: 5e12 is shown as
    // 1000000000.
    side.rep->SetText(
        LocalizedDigits(static_cast<int>(std::clamp(player.reputation, -HighestReputation, HighestReputation))));
    Node& figure = CosmeticController::NewCharacter(CosmeticProfile{player.actor.customization}, false, false);
    figure.SetPosition(side.characterPos->Position());
    figure.SetRotation(side.characterPos->Rotation());
    figure.Get<ActorAnimation>()->Play(side.pose);
}

void PreGameController::ShowStarCard(const Side& side, const TrickPtr& trick, int level) {
    side.qovStarCard->node().SetActive(trick != nullptr);
    side.plusSign->SetActive(trick != nullptr);
    if (trick) side.qovStarCard->SetData(trick, level);
}

} // namespace QovGameLogic
