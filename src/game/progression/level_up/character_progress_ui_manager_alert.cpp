/*
 * Runs the alert in which a player sees the star to beat and may draw another. ShowTutorialLevelUp
 * either starts the challenge at once or has CharacterProgressManager choose the cards, after
 * which OpenAlert fills the window. RandomizeActor starts a new draw for gems or for a video, and
 * OnActorRandomized shows its result. The methods share selectedCardModel and
 * currentActorCardModelList, which must be set before the pictures are drawn.
 */
#include "base/random.h"
#include "game/app/edition/app_events_controller.h"
#include "game/characters/pictures/trick_art.h"
#include "game/data/game_settings.h"
#include "game/economy/ads/advertising_controller.h"
#include "game/kit/views/card_view.h"
#include "game/progression/level_up/character_progress_ui_manager.h"
#include "game/progression/stars/character_progress_manager.h"
#include "game/progression/stars/star_names.h"
#include "game/progression/stars/stars_randomize_controller.h"
#include "game/tricks/data/trick_data.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/menu/app_main_menu.h"
#include "game/ui/status_bar/profile_view.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;
using Progress = CharacterProgressManager;

/// Up to this level the star teaches a move, and there is nothing to choose.
constexpr int LastLessonLevel = 2;

void ShowCard(kit::CardView& view, const CardModel& card) {
    view.art->sprite = TrickIllustration(card.trick->spriteFilename);
    view.title->SetText(TrickNameOf(card));
}

} // namespace

void CharacterProgressUIManager::ShowTutorialLevelUp(Action callback) {
    // Kept for the levels that show the alert. At the lesson levels it is stored but not called.
    m_showLevelChallengeCallback = std::move(callback);
    OnFinishTutorialLevelUpAnimation();
}

void CharacterProgressUIManager::OnFinishTutorialLevelUpAnimation() {
    levelUpWindow->SetActive(false);
    SetCanvasPlaneDistance(MenuPlane);
    Progress::state = CharacterProgressState::Start;
    const int level = GameSettings::user->level();
    const ActorList star = Progress::FixedActor(level);
    // Levels 1 and 2 take their fixed star straight into the challenge; level 3 is the first to
    // get the alert.
    if (level <= LastLessonLevel) {
        Progress::SelectActor(star);
        ShowChallengeWindow();
        return;
    }
    ShowLevelUpAlertWindow(star);
    if (m_showLevelChallengeCallback) m_showLevelChallengeCallback();
}

void CharacterProgressUIManager::ShowLevelUpAlertWindow(ActorList actor) {
    DisableNameAndLevel();
    // The window opens from the callback, as its pictures need the cards that this setup selects.
    Progress::instance->LevelUpWindowSetup(actor, Guard(this, [this, actor] { OpenAlert(actor); }));
}

void CharacterProgressUIManager::OpenAlert(ActorList fixedActor) {
    AnalyticsController::CustomEvent("levelup", "ClickOpenLevelUpWindow", {{"actor", static_cast<int>(fixedActor)}});
    // Without a selected card the alert stays closed. The test has to come before the images,
    // because SetupSelectedActor dereferences the card.
    if (!Progress::selectedCardModel) return;
    UpdateLevelUpAlertWindowImages();
    randomPictureIncognito->SetActive(false);
    goalText->SetText(Localized("LevelUpGoal", GameSettings::user->level() + 1));
    SetCanvasPlaneDistance(WindowPlane);
    levelUpAlertWindow->SetActive(true);
    UpdateRandomizeButton();
    // Runs after UpdateRandomizeButton, which may have just turned a button on. The selected card
    // is already out of the list: of three cards two remain and a draw is offered, of two only one
    // remains and both buttons go.
    if (Progress::currentActorCardModelList.size() < 2) {
        randomizeButton->SetActive(false);
        randomizeAdButton->SetActive(false);
    }
}

void CharacterProgressUIManager::ShowChallengeWindow() {
    Progress::state = CharacterProgressState::Challenging;
    AppMainMenu::OnClickLevelUpChallenge();
}

void CharacterProgressUIManager::UpdateLevelUpAlertWindowImages() {
    // Takes the selected card out of the shared list, so what remains are the other candidates.
    std::erase(Progress::currentActorCardModelList, Progress::selectedCardModel);
    instance->SetupActorImages();
    instance->SetupSelectedActor();
}

void CharacterProgressUIManager::OnActorRandomized() {
    SetupActorImages();
    SetupSelectedActor();
    UpdateRandomizeButton();
    ProfileView::Refresh();
}

void CharacterProgressUIManager::SetupActorImages() {
    // Works on a copy, so the shuffle leaves the order of the shared list alone.
    CardList cards = Progress::currentActorCardModelList;
    Random::Shared().Shuffle(cards);
    // If the selected card is in the list, it moves to the front and gets the first picture, even
    // when there are more cards than pictures. After the erase above it is not found, and the
    // shuffled order stands.
    if (const auto selected = std::ranges::find(cards, Progress::selectedCardModel); selected != cards.end())
        std::iter_swap(selected, cards.begin());
    for (std::size_t i = 0; i < actorImageGoList.size(); ++i) {
        // Pictures without a card are hidden; cards beyond the last picture are left out.
        actorImageGoList[i]->node().SetActive(i < cards.size());
        if (i < cards.size()) ShowCard(*actorImageGoList[i], *cards[i]);
    }
}

void CharacterProgressUIManager::SetupSelectedActor() {
    const CardModel& card = *Progress::selectedCardModel;
    levelUpAlertChallengeButton->SetActive(true);
    ShowCard(*selectedActorChallengeImage, card);
    // Only the texts change here. Both labels may still be hidden by DisableNameAndLevel, until
    // ActiveAfterRandomize shows them.
    m_selectedActonName->SetText(DisplayNameOf(card.trick->actor));
    m_selectedActorLevel->SetText(Localized("KitLevel", card.level));
}

void CharacterProgressUIManager::HideAlertButtons() {
    // This button comes back through SetupSelectedActor, the close button through
    // ActiveAfterRandomize.
    levelUpAlertChallengeButton->SetActive(false);
    levelUpAlertCloseButton->SetActive(false);
}

void CharacterProgressUIManager::DisableNameAndLevel() {
    m_selectedActonName->node().SetActive(false);
    m_selectedActorLevel->node().SetActive(false);
}

void CharacterProgressUIManager::ActiveAfterRandomize() {
    m_selectedActonName->node().SetActive(true);
    // A card at level 0 shows its name but no level.
    m_selectedActorLevel->node().SetActive(Progress::selectedCardModel->level > 0);
    levelUpAlertCloseButton->SetActive(true);
}

void CharacterProgressUIManager::UpdateRandomizeButton() {
    const Profile& user = *GameSettings::user;
    // One video draw per level. If the last was at level 4, a player at level 4 has to pay, and at
    // level 5 the video is offered again, unless RandomizedCount is above 1.
    const bool mustPay = Preferences::GetInt(AdRandomizedKey) >= user.level() || user.RandomizedCount > 1;
    randomizeCost->SetText(LocalizedDigits(StarsRandomizeController::CalculateValue()));
    randomizeButton->SetActive(mustPay);
    // With ads disabled and no payment due, neither button shows.
    randomizeAdButton->SetActive(!mustPay && !AppEventsController::Settings().DisableAds);
}

void CharacterProgressUIManager::RandomizeActor(bool withAd) {
    // When RandomizedCount equals NoStarDraws, even a tap for the video goes on to the gem branch.
    // There the player needs the base cost in gems and CanPay must agree; otherwise the alert
    // explains the refusal.
    if (withAd && GameSettings::user->RandomizedCount != protocol::NoStarDraws) {
        const auto failed = [] { AdvertisingController::ShowErrorMessage(); };
        AdvertisingController& ads = *AdvertisingController::instance();
        if (!ads.RewardedVideoIsAvailable()) return failed();
        ads.CallInterstitialRewardedVideo(Bind(this, &CharacterProgressUIManager::RandomizeForVideo), failed);
    } else if (GameSettings::gems >= GameSettings::actor_randomize_base_cost && StarsRandomizeController::CanPay()) {
        // Hides the old star's name and level before the draw, so they do not stand beside the new
        // pictures.
        DisableNameAndLevel();
        Progress::instance->PayActorRandomize();
    } else {
        AlertBox::Alert(Localized("NoGemsForItemAlertTitle"), Localized("NoGemsForItemAlertText"), AlertBox::ALERT_OK,
                        {}, {}, {}, false, AlertPicture::Gems);
    }
}

void CharacterProgressUIManager::RandomizeForVideo() {
    // Written and saved before the draw, so this level's video counts as used even if the game
    // closes before the draw ends.
    Preferences::SetInt(AdRandomizedKey, GameSettings::user->level());
    Preferences::Save();
    DisableNameAndLevel();
    Progress::instance->RandomizeWithAd();
}

} // namespace QovGameLogic
