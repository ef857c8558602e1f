/*
 * Runs the new level's window from its opening to the return to the menu. ShowLevelUpWindow fills
 * it with the old level, StartLevelUpAnimation raises the level, ShowLootboxReward opens the bag,
 * and BackToMenu leads back through the unlocked content. Online, the steps depend on
 * playerLevelUpResult: it has to be present when the animation starts, and is used up when the bag
 * opens. Without it, CloseUngrantedLevelUp ends the flow.
 */
#include "game/progression/level_up/character_progress_ui_manager.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/edition/app_events_controller.h"
#include "game/backend/offline/offline_ledger.h"
#include "game/backend/player/player_sync.h"
#include "game/characters/locations/scene_shop_controller.h"
#include "game/competitions/achievements/achievment_manager.h"
#include "game/data/constants.h"
#include "game/data/game_settings.h"
#include "game/data/player_standing.h"
#include "game/economy/bags/lootbox_controller.h"
#include "game/economy/rewards/app_reward_feedback.h"
#include "game/progression/stars/character_progress_manager.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/menu/app_main_menu.h"
#include "game/ui/modals/modal_message_controller.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {
namespace {

constexpr const char* LevelUpBag = "levelUp";
constexpr const char* FirstLevelUpLesson = "TutorialLevelUp1";

// Compares with exact levels, so it has to run for each level as it is reached: a jump from 4 to 6
// would pass Level5 by.
void UnlockLevelAchievement(int level) {
    using enum AchievmentManager::Achievments;
    auto* const achievements = AchievmentManager::Instance();
    if (!achievements) return;
    if (level == 2) achievements->UnlockAchievment(LevelUp, 0);
    if (level == 5) achievements->UnlockAchievment(Level5, 0);
    if (level == 10) achievements->UnlockAchievment(Level10, 0);
}

/// Past the end of the level table, the row that the player holds goes on serving.
void ReadProgression(Profile& user) {
    if (const auto row = GameSettings::GetPlayerProgressionByLevel(user.level()))
        user.currentLevelPlayerProgression = *row;
}

/// To the level, with its bar empty, that the service's reply gave, or the offline edition's rules.
void RaiseLevel(Profile& user) {
    const auto& granted = CharacterProgressManager::instance->playerLevelUpResult;
    // This comes first, because the progression row, the deck's length and the achievement below
    // are all taken from the new level.
    PlayerStanding::Hold(granted ? granted->Progress : OfflineLedger::NextLevel());
    ReadProgression(user);
    user.maxDeckLenght = user.currentLevelPlayerProgression.slots;
    ProfileView::Refresh();
    UnlockLevelAchievement(user.level());
}

void CloseWindowGroup(std::string_view tag) {
    for (Node* window : FindAllTagged(tag)) window->SetActive(false);
}

/// Online, the level and the bag are the service's to give: without its answer nothing is raised or paid here.
bool LevelGranted() {
    return AppEventsController::OfflineMode() || CharacterProgressManager::instance->playerLevelUpResult;
}

void ResumeMenu() {
    if (!AppMainMenu::Instance) return;
    AppMainMenu::Instance->RemoveBlock();
    AppMainMenu::Instance->BackFromLevelUp();
}

} // namespace

bool CharacterProgressUIManager::IsWindowOnShow() {
    return instance && (instance->levelUpAlertWindow->IsActive() || instance->levelUpVictoryWindow->IsActive() ||
                        instance->levelUpWindow->IsActive());
}

void CharacterProgressUIManager::Wake() {
    // A second copy removes its own node and returns before it subscribes, so the first stays the
    // instance and the event has one handler.
    if (instance) return node().Destroy();
    instance = this;
    AppRewardFeedback::OnLeaving.Add(this, Bind(this, &CharacterProgressUIManager::ShowMenuUnderPrizes));
}

/// The level's bag ends as every other bag does: its prizes fly off to the menu, not over an empty backdrop.
void CharacterProgressUIManager::ShowMenuUnderPrizes() {
    // The back button doubles as the sign that the level's bag is open, since ShowLootboxReward
    // turns it on. When any other bag is left it is off, and the menu is not touched.
    if (!backButton->IsActive()) return;
    backButton->SetActive(false);
    AppMainMenu::ShowScreen();
}

void CharacterProgressUIManager::SetCanvasPlaneDistance(int distance) {
    hud->planeDistance = static_cast<float>(distance);
}

void CharacterProgressUIManager::HideMenu() {
    CloseWindowGroup(AppMainMenu::ScreenName);
    AppMainMenu::ShowCharacter(false);
}

void CharacterProgressUIManager::LevelUpWindowSetup(const LevelLabels& labels, Text& xpLabel, Image& xpImage,
                                                    bool enableFill) {
    const Profile& user = *GameSettings::user;
    int level = user.level() - 1;
    // At level 1 the previous level would read 0, so its label is hidden.
    labels.front()->node().SetActive(level > 0);
    // Counts up from the level before: a player at level 4 gets 3, 4 and 5.
    for (Text* label : labels) label->SetText(ToText(level++));
    const int target = user.currentLevelPlayerProgression.xp;
    xpLabel.SetText(Format("{}/{}", user.xp(), target));
    // With 30 of 120 points the bar is a quarter full. Both values are cast first, as whole
    // numbers would divide to 0.
    xpImage.fillAmount = enableFill ? static_cast<float>(user.xp()) / static_cast<float>(target) : 1;
}

void CharacterProgressUIManager::ShowLevelUpWindow(bool autotap) {
    levelUpVictoryWindow->SetActive(false);
    LevelUpWindowSetup(levelLabelsList, *xpBarLabel, *xpBarImage, false);
    // Continues the row of three: at level 4 they read 3, 4 and 5, and this one 6.
    levelAfterNextLabel->SetText(ToText(GameSettings::user->level() + 2));
    // ShowLootboxReward locks the bags and stops the animator, so both are switched on again for
    // the next level.
    for (Button* bag : {lootBoxBotton, lootBoxButton}) bag->interactable = true;
    LevelUpAnimationStarter->SetActive(true);
    levelUpWindow->Get<Animator>()->SetEnabled(true);
    levelUpWindow->SetActive(true);
    SetCanvasPlaneDistance(WindowPlane);
    if (autotap) StartLevelUpAnimation(false);
}

void CharacterProgressUIManager::StartLevelUpAnimation(bool isSpecial) {
    Profile& user = *GameSettings::user;
    ReadProgression(user);
    // Has to come before RaiseLevel, which loads the next level's row. The text shows the finished
    // bar of the old level, such as 120/120.
    xpBarLabel->SetText(Format("{0}/{0}", user.currentLevelPlayerProgression.xp));
    LevelUpAnimationStarter->SetActive(false);
    levelUpWindow->Get<Animator>()->SetTrigger(isSpecial ? "startTutorialAnimation" : "startAnimation");
    // The special animation, or a missing answer from the service, leaves the level as it is. The
    // lines below run either way and read whichever level then holds.
    if (!isSpecial && LevelGranted()) RaiseLevel(user);
    CharacterProgressManager::state = CharacterProgressState::Start;
    SceneShopController::LevelUpScenarioAutoEquip(user.level());
    if (AppEventsController::OfflineMode()) GameSettings::SaveData();
}

protocol::RewardBagPrize CharacterProgressUIManager::DefaultBag() {
    // Whole division drops the last digit: a draw of 57 gives 5, which at level 3 makes 15 times
    // BASE_COINS.
    const int tens = Random::Shared().Range(20, 100) / 10;
    return {.rolls = CharacterProgressManager::GetOfflineRolls(),
            .coins = GameSettings::user->level() * tens * Constants::BASE_COINS};
}

void CharacterProgressUIManager::ShowLootboxReward() {
    for (Button* bag : {lootBoxBotton, lootBoxButton}) {
        // Both buttons open the same bag, so both are locked before anything else happens.
        bag->interactable = false;
        bag->node().SetActive(false);
    }
    levelUpWindow->Get<Animator>()->SetEnabled(false);
    levelUpWindow->SetActive(false);
    backButton->SetActive(true);
    SetCanvasPlaneDistance(MenuPlane);
    AnalyticsController::CustomEvent("levelup", "clickOpenBag", {{"BagType", LevelUpBag}}, true);

    if (!LevelGranted()) {
        // The request failed or timed out, and may yet have been carried out: the service tells what it holds.
        PlayerSync::RefreshFromService(ProfileView::Refresh);
        return CloseUngrantedLevelUp();
    }
    // Takes the reply and clears it in one step, so the same grant cannot pay twice or raise a
    // later level. It must stay below the LevelGranted test, which reads the same field. Offline
    // there may be no reply, and DefaultBag fills the bag.
    const auto granted = std::exchange(CharacterProgressManager::instance->playerLevelUpResult, std::nullopt);
    LootboxController::instance()->ShowPrizes(
        granted ? granted->BagResult : DefaultBag(), LootboxController::GetTitleByType(LevelUpBag),
        LootBoxInfo::Common(LevelUpBag), Bind(this, &CharacterProgressUIManager::BackToMenu), true, true);
}

void CharacterProgressUIManager::CloseUngrantedLevelUp() {
    // No level was won, so there is nothing new to announce or to teach.
    levelUpWindow->SetActive(false);
    // Must go off here as well, or the next bag to be left would be taken for this one by
    // ShowMenuUnderPrizes.
    backButton->SetActive(false);
    AppMainMenu::ShowScreen();
    ResumeMenu();
}

void CharacterProgressUIManager::BackToMenu() {
    if (!TutorialManager::IsTutorialAlreadyPlayed(FirstLevelUpLesson) && GameSettings::user->level() > 1) {
        // Recorded before the message is shown, so the lesson appears once even if the player
        // leaves while it is open.
        TutorialManager::AddPlayedTutorial(FirstLevelUpLesson);
        ModalMessageController::ShowMessage({.Message = "TutorialLevelUp1 Dialog 1 - 0",
                                             .CloseOnClick = true,
                                             .ModalType = TutorialModalType::Interstitial});
    }
    levelUpWindow->SetActive(false);
    // May be off already, if ShowMenuUnderPrizes ran as the prizes left. Setting it again changes
    // nothing.
    backButton->SetActive(false);
    AppMainMenu::ShowScreen();
    // The menu is resumed at the end of this chain: first the unlocked content, then the check for
    // the swipe lesson, and ResumeMenu as its callback.
    AppMainMenu::Instance->UnlockedContentByLevel(
        Guard(this, [this] { TutorialManager::CheckStallSwipeCards(this, ResumeMenu); }));
}

} // namespace QovGameLogic
