/*
 * Presents won rewards one page at a time in a scene of its own, then as a summary, and leaves by
 * itself. Each opening waits in a queue with its rewards and its closing callback; the front one
 * owns the scene, and its disposal loads the scene for the next. Within a scene, taps move the
 * state from Closed through Open to Finished, and `_rewardsCount` is the index of the page on
 * show. REWARDS and the loot box callback are shared beyond the scene and are emptied at disposal.
 */
#include "game/economy/rewards/app_reward_feedback.h"

#include <algorithm>
#include <deque>

#include "engine/core/mailbox.h"
#include "engine/ui/text.h"
#include "game/app/edition/app_events_controller.h"
#include "game/backend/network_manager.h"
#include "game/competitions/daily_goals/daily_challenge_controller.h"
#include "game/data/game_settings.h"
#include "game/economy/ads/advertising_controller.h"
#include "game/economy/ads/double_coin_manager.h"
#include "game/economy/bags/lootbox_controller.h"
#include "game/economy/rewards/collected_rewards.h"
#include "game/economy/rewards/reward_button.h"
#include "game/economy/rewards/reward_entries.h"
#include "game/economy/rewards/reward_pictures.h"
#include "game/economy/rewards/reward_stage.h"
#include "game/tricks/data/trick_data.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/sound/sound_manager.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {
namespace {

using Enums::RewardsTypes;

/// A page takes no tap for this long, so that its prize is seen.
constexpr float PageSeconds = 1.5f;
// The first is how long the summary stands before the screen leaves; the second gives the list
// time to fly away before the scene is unloaded.
constexpr float SummarySeconds = 1.5f, LeavingSeconds = 0.8f;

// Holds its own list, so that clearing REWARDS after one opening does not empty those still
// waiting.
struct Opening {
    RewardList entries;
    Action onClose;
};

/// The first is on screen. Two copies of the scene could not tell which of them an unload meant, so others wait.
std::deque<Opening> openings;
const StartState openingsAtStart{[] { openings.clear(); }, [] { return openings.empty(); }};

// A lesson's steps are reported apart: "OpenBagEntering" becomes "OpenBagEnteringTutorial".
void ReportOnboarding(const std::string& step, std::string_view order, bool ofLesson) {
    AnalyticsController::OnBoardEvent(ofLesson ? step + "Tutorial" : step, order);
}

void ReportVideo(std::string_view step) {
    AnalyticsController::CustomBusinessEvent("rewardFeedbackVideoAd", step, {{"source", "RewardCoins"}});
}

std::string TitleOf(const RewardModel& entry) {
    // A title may be a text key or plain words; words without an entry are shown as they are.
    return LocalizationManager::GetValue(entry.title).value_or(entry.title);
}

bool IsInDeck(const CardModel& card) {
    return std::ranges::count(GameSettings::trickListIDs, card.trick->id) != 0;
}

bool DeckHasRoom() {
    return std::ssize(GameSettings::trickListIDs) < GameSettings::user->maxDeckLenght;
}

// Decides whether the equip button is offered. A trick passes from its unlock level on: one
// unlocked at level 5 is open to a player at level 5.
bool CanEquip(const CardModel& card) {
    return DeckHasRoom() && !IsInDeck(card) && card.trick->type != TrickType::Star &&
           card.trick->unlockLevel <= GameSettings::user->level();
}

} // namespace

void AppRewardFeedback::Show(Action onClose) {
    openings.push_back({REWARDS, std::move(onClose)});
    // A size of one means that nothing was on screen. Otherwise the scene is loaded when the
    // openings ahead are disposed of.
    if (openings.size() == 1) Scenes::LoadAdditive(SceneName);
}

bool AppRewardFeedback::IsOpen() {
    return !openings.empty();
}

void AppRewardFeedback::Start() {
    // The flag counts for one opening only, so it is lowered as it is read. The copy is needed
    // later for the equip button and the exit report.
    m_localIsTutorial = std::exchange(IsTutorial, false);
    ReportOnboarding("OpenBagEntering", "22", m_localIsTutorial);
    if (IsOpen()) m_entries = ArrangeRewards(openings.front().entries, AppEventsController::DisableMonetization());
    // With nothing to show, the screen leaves at once, and the queue still moves on when the scene
    // is destroyed.
    if (m_entries.empty()) return RemoveFeedbackScreen();

    ProfileView::ToggleVisible(false);
    SoundManager::instance()->MuteMusic(*this);
    SoundManager::instance()->PlaySound("reward");
    title->SetText(TitleOf(*m_entries.front()));
    ShowCount(0);
}

void AppRewardFeedback::OnClickNext() {
    // The first tap opens the bag and shows page 0; each later one collects the page on show.
    if (m_rewardState == RewardStates::Closed) {
        OpenBag();
        ShowEntry();
    } else if (m_rewardState == RewardStates::Open) {
        CollectEntry();
    }
}

void AppRewardFeedback::OnClickSkip() {
    if (m_rewardState == RewardStates::Finished) return;
    if (m_rewardState == RewardStates::Closed) OpenBag();
    SoundManager::instance()->PlaySound("ui_confirm");
    // Skipping counts every prize as seen, so with three entries the counter reads 3/3.
    _rewardsCount = m_entries.size();
    ShowCount(_rewardsCount);
    Finish();
}

// Runs once per scene, whether by a tap or by a skip, since both call it only while the state is
// Closed. The daily task therefore counts each bag once.
void AppRewardFeedback::OpenBag() {
    m_rewardState = RewardStates::Open;
    DailyChallengeController::TaskCompletion({{"OpenBag", 1}});
    hint->SetText(Localized("RewardTapToCollect"));
}

void AppRewardFeedback::CollectEntry() {
    SoundManager::instance()->PlaySound("ui_confirm");
    // With three entries, the first two taps raise the count to 1 and 2 and show those pages; the
    // third makes it 3, past the last index, and finishes.
    ++_rewardsCount < m_entries.size() ? ShowEntry() : Finish();
}

void AppRewardFeedback::ShowEntry() {
    const RewardModel& entry = *m_entries[_rewardsCount];
    Tween::ResumeAll();
    title->SetText(TitleOf(entry));
    if (entry.rewardType == RewardsTypes::Coin || entry.rewardType == RewardsTypes::Gem) {
        description->SetText(entry.description);
        quantity->SetText(Format("{0} {1}", entry.quantity, entry.description));
    } else {
        const std::string name = ToUpper(LocalizationManager::GetMyValue(entry.description));
        // A quantity of 0 means that there is no number to show, only the name.
        description->SetText(entry.quantity == 0 ? name : Format("×{0} {1}", LocalizedDigits(entry.quantity), name));
        quantity->SetText("");
    }
    ShowCount(_rewardsCount + 1);
    stage->Present(entry);
    ShowButtons(entry);
    // A delay still running from the page before would bring the button back too early on this
    // one.
    m_nextDelay.Stop();
    m_nextDelay = StartRoutine(DelayNextButton());
}

void AppRewardFeedback::ShowButtons(const RewardModel& entry) {
    const bool coins = entry.rewardType == RewardsTypes::Coin;
    // The button offers to double coins by video, so it needs a coin prize that allows it and an
    // edition with ads.
    m_rewardCustomButton->node().SetActive(coins && entry.ShowButton && !AdvertisingController::IsAdsDisabled());
    m_rewardCustomButton->UpdateButton(
        entry.rewardType, Bind(this, coins ? &AppRewardFeedback::OfferDoubleCoins : &AppRewardFeedback::OnClickNext));
    // The lesson that follows its own bag teaches the deck, and expects to find it as it was.
    const CardPtr card = ShownCard();
    m_equipButton->SetActive(card && !m_localIsTutorial && CanEquip(*card));
}

void AppRewardFeedback::ShowCount(std::size_t count) {
    prizeCounter->SetText(Format("{0}/{1}", count, m_entries.size()));
}

Routine AppRewardFeedback::DelayNextButton() {
    nextButton->SetActive(false);
    co_await RealSeconds(PageSeconds);
    nextButton->SetActive(true);
}

CardPtr AppRewardFeedback::ShownCard() const {
    // Only while the state is Open is the count a valid index; after the last page it equals the
    // size of the list.
    return m_rewardState == RewardStates::Open ? CardOf(*m_entries[_rewardsCount]) : nullptr;
}

void AppRewardFeedback::OnCardClick() {
    const CardPtr card = ShownCard();
    if (!card) return;
    // Checked first, so a full deck gets this answer even for a card that is already in it.
    if (!DeckHasRoom()) {
        AlertBox::Alert(Localized("Ooops"), Localized("DeckFullAlertText"));
    } else if (IsInDeck(*card)) {
        AlertBox::Alert(Localized("No"), Localized("TrickAlreadyEquippedAlertText"));
    } else {
        GameSettings::trickListIDs.push_back(card->trick->id);
        // The card changes lists along with its id, so that the deck's cards and the saved ids
        // stay in step.
        std::erase(GameSettings::user->activatedTricks, card);
        GameSettings::user->deckStats.push_back(card);
        NetworkManager::instance()->SavePlayerDeck(GameSettings::trickListIDs);
        m_equipButton->SetActive(false);
    }
}

void AppRewardFeedback::OfferDoubleCoins() {
    // The doubling is asked for by the bag's mode and type, so without both there is nothing to
    // double.
    if (LootBox.TrainingMode.empty() || LootBox.TrainingType.empty()) return;
    AdvertisingController& ads = *AdvertisingController::instance();
    ReportVideo("button clicked");
    if (!ads.RewardedVideoIsAvailable()) return AdvertisingController::ShowErrorMessage();

    const auto granted = [button = m_rewardCustomButton](int coins) {
        // The grant may arrive after the screen has gone, hence the check.
        if (button) button->node().SetActive(false);
        ProfileView::Refresh();
        AlertBox::Alert(Localized("Wow"), Localized("YouGained", coins), AlertBox::ALERT_OK, {}, {}, {}, true,
                        AlertPicture::Coins);
    };
    // The bag is copied and `this` is not captured, so the coins are still granted if the screen
    // closes during the video.
    const auto watched = [granted, bag = LootBox] {
        DoubleCoinManager::GiveDoubleCoinsImmediatly(bag.TrainingMode, bag.TrainingType, granted);
        ReportVideo("completed");
    };
    ads.CallInterstitialRewardedVideo(watched, [] {
        AdvertisingController::ShowErrorMessage();
        ReportVideo("canceled");
    });
}

void AppRewardFeedback::Finish() {
    m_rewardState = RewardStates::Finished;
    // Called here at the start of the summary; a scene destroyed before this point makes the call
    // from OnDestroy instead.
    OnFinished();
    m_nextDelay.Stop();
    stage->Clear();
    rewardScreenContent->SetActive(false);
    nextButton->SetActive(false);
    rewardList->Show(m_entries);
    m_doneButton->SetActive(true);
    Tween::Call(this, SummarySeconds, Bind(this, &AppRewardFeedback::RemoveFeedbackScreen)).Unscaled();
}

void AppRewardFeedback::RemoveFeedbackScreen() {
    // More than one path can ask to leave, such as the summary's timer and an empty list; only the
    // first starts the routine.
    if (!std::exchange(m_leaving, true)) StartRoutine(Leave());
}

Routine AppRewardFeedback::Leave() {
    ProfileView::ToggleVisible(true);
    SoundManager::instance()->UnmuteMusic();
    OnLeaving();
    feedbackScreen->SetActive(false);
    rewardList->FlyAway();
    ProfileView::Refresh();
    co_await RealSeconds(LeavingSeconds);
    // The unload destroys this component, and that is what moves the queue on.
    Scenes::Unload(SceneName);
}

/// A scene that replaces all others takes this one away too, and the queue must move on then as well.
void AppRewardFeedback::OnDestroy() {
    // The posted work holds values instead of `this`, because the component is gone by the time it
    // runs.
    Mailbox::Post([ofLesson = m_localIsTutorial, finished = m_rewardState == RewardStates::Finished] {
        if (!finished) OnFinished();
        Dispose(ofLesson);
    });
}

void AppRewardFeedback::Dispose(bool ofLesson) {
    // The queue may have been cleared in the meantime, and there would be no front to read.
    if (!IsOpen()) return;
    // Emptied before the callbacks run, so that rewards they put there for a further opening are
    // kept.
    REWARDS.clear();
    ReportOnboarding("OpenBagExiting", "23", ofLesson);
    // The loot box callback is taken out before it runs, so it may set a new one. This opening is
    // still in the queue meanwhile, so a Show from within a callback only joins the queue.
    for (const Action& callback : {std::exchange(lootBoxCallbackDelegate, {}), Action{openings.front().onClose}}) {
        if (callback) Contain(nullptr, callback);
    }
    openings.pop_front();
    // Loads the scene for whatever waits now, including an opening that a callback has just added.
    if (IsOpen()) Scenes::LoadAdditive(SceneName);
    LootboxController::instance()->StartWaitingReveals();
    if (AppEventsController::OfflineMode()) GameSettings::SaveData();
}

} // namespace QovGameLogic
