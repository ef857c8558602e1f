/*
 * Runs the window that celebrates a star won or improved, from filling it with a card to leaving
 * it. Showing it fills the panel and stands the actor's model on the anchor; an effect may then
 * play over the card, and its end refreshes the card's level. The static Progress::cardToLevelUp
 * decides the rest: when it is null the challenge reward is claimed on showing and the level
 * window follows, otherwise the player goes back to the trick info or on to the roster, and the
 * pointer is cleared on the way.
 */
#include "base/random.h"
#include "engine/ui/text.h"
#include "game/characters/animation/actor_animation.h"
#include "game/characters/cosmetics/cosmetic_character_settings.h"
#include "game/characters/figure.h"
#include "game/progression/level_up/character_progress_ui_manager.h"
#include "game/progression/roster/app_crack_manager.h"
#include "game/progression/stars/character_progress_manager.h"
#include "game/progression/stars/star_names.h"
#include "game/tricks/data/trick_data.h"
#include "game/tricks/screens/app_trick_info.h"
#include "game/tricks/screens/card_info.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/menu/app_main_menu.h"
#include "game/ui/sound/sound_manager.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {
namespace {

using Progress = CharacterProgressManager;

constexpr std::array Celebrations{"CelebrationOruvo",   "CelebrationMortal",    "CelebrationDance",
                                  "CelebrationWalking", "CelebrationSignature", "CelebrationItsme"};
constexpr float CelebrationDelay = 2, CelebrationFade = 0.1f;

void PlayActorAnimation(ActorAnimation& animation) {
    SoundManager::instance()->PlaySound("win");
    animation.CrossFade(Random::Shared().Pick(Celebrations), CelebrationFade);
}

} // namespace

void CharacterProgressUIManager::ShowChallengeVictoryWindow(const CardPtr& card) {
    HideMenu();
    ProfileView::ToggleVisible(false);
    levelUpActorEffect->SetActive(false);
    levelUpVictoryWindow->SetActive(true);
    ShowActorModel(card->trick->actor);

    cardInfo->SetData(card, {.look = {.showLevel = true}});
    cardInfo->ClickEnabled(false);
    cardInfo->SetCorrectInfoToLevelUp();
    // Level 0 means a star the player did not have, so it gets the "new" texts; from level 1 on
    // they speak of an improvement.
    const bool isNew = card->level == 0;
    titleText->SetText(Localized(isNew ? "newQovStarTitle" : "QovStarImprovedTitle"));
    commentText->SetText(Localized(isNew ? "newQovStarComment" : "QovStarImprovedComment", TrickNameOf(*card)));
    starNameText->SetText(DisplayNameOf(card->trick->actor));

    // The same test as in LevelUpVictoryWindowNext, so the reward is claimed in just the case that
    // goes on to the level window.
    if (!Progress::cardToLevelUp) Progress::instance->ChallengeRewardReceived();
}

void CharacterProgressUIManager::ShowActorModel(ActorList star) {
    Node& model = CreateActorModel(EnumName(star), levelUpVictoryWindowActorPositionAndScale);
    model.SetLocalEuler({0, 180, 0});
    CosmeticCharacterSettings::SummonMaterialSetup(model);
    ActorAnimation& animation = *model.Get<ActorAnimation>();
    // The callback keeps a reference to the model's animation, so it must not outlive the model
    // that LevelUpVictoryWindowNext destroys.
    animation.After(CelebrationDelay, [&animation] { PlayActorAnimation(animation); });
}

void CharacterProgressUIManager::ShowTutorialVictory() {
    // The card is read when the tutorial calls back, not when it is started.
    TutorialManager::CallTutorial(this, "TutorialLevelUp1", {}, false, true,
                                  Guard(this, [this] { ShowChallengeVictoryWindow(Progress::selectedCardModel); }));
}

void CharacterProgressUIManager::ShowLevelUpActorEffect() {
    // A call that comes after the window has closed leaves the effect off.
    if (levelUpVictoryWindow->IsActive()) levelUpActorEffect->SetActive(true);
}

void CharacterProgressUIManager::OnLevelUpActorEffectFinished() {
    cardInfo->UpdateCardData({.showLevel = true});
    cardInfo->SetCorrectInfoToLevelUp();
    cardInfo->Pulse();
}

void CharacterProgressUIManager::LevelUpVictoryWindowNext() {
    AppMainMenu::ShowCharacter(true);
    levelUpVictoryWindow->SetActive(false);
    // Without this the next victory's model would stand inside the old one.
    levelUpVictoryWindowActorPositionAndScale->DestroyChildren();
    ProfileView::ToggleVisible(true);
    AnalyticsController::CustomEvent("levelup", "LevelUpVictoryWindowClickNext");
    if (!Progress::cardToLevelUp) return ShowLevelUpWindow(true);
    Progress::backToTrickInfo ? BackToTrickInfo() : ShowCrackManager();
}

void CharacterProgressUIManager::BackToTrickInfo() {
    Scenes::LoadAdditive("TricksManager");
    AppTrickInfo::OpenTrickInfo();
    Progress::backToTrickInfo = false;
    Progress::cardToLevelUp = nullptr;
}

void CharacterProgressUIManager::ShowCrackManager() {
    HideMenu();
    // A second load would put another copy of the roster over the one already open.
    if (!Scenes::IsPresent(AppCrackManager::SceneName)) Scenes::LoadAdditive(AppCrackManager::SceneName);
    Progress::cardToLevelUp = nullptr;
}

} // namespace QovGameLogic
