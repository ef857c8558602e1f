/*
 * Runs the window for one bag slot, from describing the bag to starting, hurrying or opening it.
 * Open asks the service about the bag, and its reply sets _model and m_end, which the texts,
 * buttons and later requests read. While the window is up, Update refreshes the buttons and the
 * countdown. The ways to open or hurry a bag send a request and, on a reply, hide the window, show
 * the outcome and have LootboxController load the slots again.
 */
#include "game/economy/bags/lootbox_modal_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/edition/app_events_controller.h"
#include "game/backend/backend_controller.h"
#include "game/data/game_settings.h"
#include "game/data/time/count_down_manager.h"
#include "game/economy/ads/advertising_controller.h"
#include "game/economy/bags/bag_model.h"
#include "game/economy/bags/lootbox_controller.h"
#include "game/economy/rewards/app_reward_feedback.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/menu/app_main_menu.h"
#include "game/ui/notifications/push_notification_controller.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {
namespace {

using State = protocol::BagSlotState;

/// The one bag that a video opens outright.
constexpr std::string_view VideoBag = "bronze";

// Looked up afresh at each call, so the answer can change while the window is open.
bool IsLessonOnScreen() {
    return FindComponent<TutorialManager>() != nullptr;
}

void CancelReminder() {
    PushNotificationController::Instance()->UnScheduleLocalNotification(LootboxController::ReadyNotification);
}

void CheckVideo() {
    if (!AdvertisingController::instance()->InterstatialVideoIsAvailable())
        CountDownManager::AddToRemove("PurchaseMinutesIsNotAvaible");
}

void ReloadSlots() {
    LootboxController::instance()->LoadLootboxes(true);
}

void ShowButton(Button& button, bool shown) {
    button.node().SetActive(shown);
}

} // namespace

void LootboxModalView::Wake() {
    Instance = this;
    Hide();
}

void LootboxModalView::Hide() {
    if (!IsDestroyed()) node().SetActive(false);
}

void LootboxModalView::OpenStartLootboxModal(const LootboxModel& model) {
    Open(model, std::nullopt);
}

// Sends the same request as the start window; what differs on screen follows from _model.state in
// Fill and ShowButtons.
void LootboxModalView::OpenLockedLootboxModal(const LootboxModel& model) {
    Open(model, std::nullopt);
}

void LootboxModalView::OpenCountDownLootboxModal(const LootboxModel& model, TimeSpan currentTimeSpan) {
    Open(model, currentTimeSpan);
}

void LootboxModalView::Open(const LootboxModel& model, std::optional<TimeSpan> left) {
    // The end is fixed at the tap, so waiting for the reply does not lengthen the countdown: with
    // 90 s left and a reply after 3 s, the window opens at 87 s.
    const std::optional<DateTime> end = left ? std::optional{WallClock::UtcNow() + *left} : std::nullopt;
    const auto onReply = [this, model, end](const Rewardbag* bag) {
        // Without a description the window stays as it was, with the former slot still in _model.
        if (!bag) return;
        // _model and m_end go first because Fill and ShowButtons read them; the node is activated
        // last, so a hidden window does not appear with the former bag's contents.
        _model = model;
        m_end = end;
        Fill(*bag);
        ShowButtons();
        node().SetActive(true);
    };
    BackendController::Call(protocol::functions::GetTrainingInfo, Guard(this, onReply), {.trainingType = model.type});
}

void LootboxModalView::Fill(const Rewardbag& bag) {
    m_bagTitleText->SetText(LocalizationManager::GetValue(bag.Name));
    FillContents(bag);

    // Hours is counted in minutes, whatever its name says: 90 gives "1H 30M".
    const TimeSpan duration = TimeSpan::FromMinutes(bag.Hours);
    m_timeText->SetText(Format("{0}H {1}M", duration.Hours(), duration.Minutes()));
    // The full duration and the running countdown exclude each other; m_end decides which one
    // shows.
    m_timeText->node().Parent()->SetActive(!m_end);
    _feedback->node().Parent()->SetActive(m_end.has_value());
    _cantStartWarningFeedback->SetActive(_model.state == State::Locked);

    if (!IsLessonOnScreen()) AnalyticsController::OnBoardEvent("OpenTutorialBag", "20");
    completeNowCostText->SetText(LocalizedDigits(bag.Price));
    // Compares minutes with minutes. With a gain of 30, a bag with 25 minutes left can be
    // completed and one with 45 left cannot. It is settled once per opening, so the label and
    // SkipMinutes go by the same answer.
    m_canBeCompleted = (m_end ? TimeLeft().TotalMinutes() : bag.Hours) <= bag.PurchaseMinutesGain;
    m_purchaseMinutesText->SetText(m_canBeCompleted ? Localized("COMPLETE NOW")
                                                    : Localized("SKIP  30 MIN", bag.PurchaseMinutesGain));
    CheckVideo();
}

void LootboxModalView::FillContents(const Rewardbag& bag) {
    m_bagImage->sprite = BagModel::Picture(bag.Id);
    m_coinsText->SetText(LocalizedDigits(bag.Coins));
    // A kind the bag lacks gets no turn in the loop below, so its line would otherwise keep the
    // count of the bag shown before.
    for (Text* line : m_cardLines) line->node().Parent()->SetActive(false);
    for (const std::vector<RewardbagRoll>& rolls : bag.GetRollsPerType()) {
        // Needs each group to hold at least one roll, as front() on an empty vector is undefined.
        const Enums::LootBoxItens kind = rolls.front().Type;
        if (IsCosmetic(kind)) continue;
        // Rolls of one kind are added up: quantities of 4 and 2 show as ×6. A sum of 0 leaves the
        // line hidden.
        int cards = 0;
        for (const RewardbagRoll& roll : rolls) cards += roll.Quantity;
        // Legendary cards share the epic line.
        Text& line = *m_cardLines[static_cast<std::size_t>(std::min(kind, Enums::LootBoxItens::EpicTrick))];
        line.SetText(" ×" + LocalizedDigits(cards));
        line.node().Parent()->SetActive(cards > 0);
    }
}

void LootboxModalView::ShowButtons() {
    const bool paid = !AppEventsController::DisableMonetization();
    // Videos are offered only for a bag that is unlocking. VideoBag then gets the button that
    // opens it outright, and any other type gets the one that skips minutes, never both.
    const bool videos = paid && _model.state == State::Oppened && !AdvertisingController::IsAdsDisabled();
    ShowButton(*m_StartTrainingButton, _model.state == State::CanOpen);
    // A lesson keeps this button available even with monetization disabled, since
    // CompleteLessonBag has to be reachable.
    ShowButton(*m_completeNowButton, _model.state != State::Locked && (paid || IsLessonOnScreen()));
    ShowButton(*m_completeRewardAdsButton, videos && _model.type == VideoBag);
    ShowButton(*Skip30MinButtoon, videos && _model.type != VideoBag);
    PanelCost->SetActive(!IsLessonOnScreen());
}

void LootboxModalView::Update() {
    // The lesson about bags begins only once the modal is up.
    ShowButtons();
    // Without an end time this is zero, and "00:00" goes into a label whose parent Fill has
    // hidden.
    const TimeSpan left = TimeLeft();
    _feedback->SetText(Format("{0:D2}:{1:D2}", left.Hours(), left.Minutes()));
}

TimeSpan LootboxModalView::TimeLeft() const {
    // Zero stands both for no countdown and for one that has run out; where the difference
    // matters, as in Fill, m_end is tested itself.
    return m_end ? std::max(*m_end - WallClock::UtcNow(), TimeSpan()) : TimeSpan();
}

protocol::SlotBagArgument LootboxModalView::BagArgument() const {
    protocol::SlotBagArgument argument;
    argument.trainingType = _model.type;
    argument.boxid = _model.id;
    return argument;
}

void LootboxModalView::OnClickStartTraining() {
    // The window closes without waiting for the reply; the outcome shows in the slot row, which
    // the controller updates.
    LootboxController::instance()->StartUnlocking(_model.id);
    Hide();
}

void LootboxModalView::OnClickCompleteNow() {
    IsLessonOnScreen() ? CompleteLessonBag() : Complete(false);
}

void LootboxModalView::CompleteLessonBag() {
    AnalyticsController::OnBoardEvent("ClickOpenNowBefore", "21");
    // The coach gives the bag on show: its reveal carries the window's title and the slot's bag.
    const auto onReply = [this, title = m_bagTitleText->GetText(), bag = _model.type](const protocol::PaidBag* prize) {
        if (!prize) return;
        AnalyticsController::OnBoardEvent("ClickOpenNow", "21.1");
        AppRewardFeedback::IsTutorial = true;
        const auto nextLesson = [] {
            if (auto* menu = FindComponent<AppMainMenu>()) menu->CallTricksTutorial();
        };
        // Settings on the controller also loads the slots again, so this path needs no
        // ReloadSlots.
        LootboxController& bags = *LootboxController::instance();
        // New views, so that the opened bag does not stay in its slot until the reload.
        bags.Settings();
        Hide();
        CancelReminder();
        bags.ShowPrizes(*prize, title, LootBoxInfo{.TrainingType = bag}, nextLesson, true, false);
    };
    BackendController::Call(protocol::functions::GrantSpecificTrainingLoot, Keep(this, onReply));
}

void LootboxModalView::Complete(bool isAds) {
    // The type is taken now rather than read from _model in the reply, so that the prize and the
    // analytics name the bag that was asked for.
    const auto onReply = [this, isAds, type = _model.type](const protocol::OrError<protocol::BagPurchase>* reply) {
        OnCompleted(reply, type, isAds);
    };
    protocol::BagPurchaseArgument argument{BagArgument()};
    argument.isAds = isAds;
    argument.chargeKey = BackendController::NewChargeKey();
    BackendController::Call(protocol::functions::PurchaseCommonTraining, Keep(this, onReply), argument);
}

void LootboxModalView::OnCompleted(const protocol::OrError<protocol::BagPurchase>* reply, const std::string& type,
                                   bool isAds) {
    // With no reply the window stays open and nothing is reloaded. Any other outcome, an error
    // included, hides it and ends in ReloadSlots.
    if (!reply) return;
    Hide();
    if (!reply->error) {
        const std::string source = "lootbox" + type;
        // Nothing is charged for a bag that became ready while the modal was up.
        if (reply->charged > 0) {
            AnalyticsController::CustomEvent("resource", "currencySpend",
                                             {{"resource", "HC"}, {"amount", reply->charged}, {"source", source}});
        }
        LootboxController::instance()->ShowBag(*reply, type, source);
        ProfileView::Refresh();
        CancelReminder();
    } else if (isAds) {
        AdvertisingController::ShowErrorMessage();
    } else {
        AlertBox::Alert(Localized("NoGemsForItemAlertTitle"), Localized("NoGemsForItemAlertText"), AlertBox::ALERT_OK,
                        {}, {}, {}, false, AlertPicture::Gems);
    }
    ReloadSlots();
}

void LootboxModalView::OnCompleteMeNowWithAds() {
    // The bag is requested only from the first callback; the second reports the failure and leaves
    // the window open.
    AdvertisingController::instance()->CallInterstitialRewardedVideo(Keep(this, [this] { Complete(true); }), [] {
        AdvertisingController::ShowErrorMessage();
        AnalyticsController::CustomBusinessEvent("lootBoxVideoAd", "canceled", {{"source", "LootboxModalView"}});
    });
}

void LootboxModalView::OnClickSkip30Minutes() {
    AdvertisingController& ads = *AdvertisingController::instance();
    AnalyticsController::CustomBusinessEvent("lootBoxVideoAd", "button clicked",
                                             {{"source", "LootboxModalView - skip 30 min"}});
    if (!ads.RewardedVideoIsAvailable()) return AdvertisingController::ShowErrorMessage();
    ads.CallInterstitialRewardedVideo(Keep(this, [this] { SkipMinutes(); }),
                                      [] { AdvertisingController::ShowErrorMessage(); });
}

void LootboxModalView::SkipMinutes() {
    // The slot and the flag are those of the moment the request was sent, even if the window is
    // opened for another bag meanwhile.
    const auto onReply = [this, slot = _model,
                          finishes = m_canBeCompleted](const protocol::OrError<protocol::SkippedMinutes>* reply) {
        if (!reply) return;
        Hide();
        // When these minutes finish the bag, it is collected straight away, and ReloadSlots is
        // handed on to run after that reply. Otherwise the slots are reloaded now to pick up the
        // new time.
        if (!reply->error && finishes)
            return LootboxController::instance()->Collect(slot.id, slot.type, "lootbox" + slot.type, ReloadSlots);
        ReloadSlots();
        reply->error ? AdvertisingController::ShowErrorMessage() : CheckVideo();
    };
    BackendController::Call(protocol::functions::PurchaseMinutesTraining, Keep(this, onReply), BagArgument());
}

void LootboxModalView::RemoveListeners() {
    // m_completeNowButton is not in this list and keeps its listeners.
    for (Button* button : {m_StartTrainingButton, m_completeRewardAdsButton, Skip30MinButtoon}) button->onClick.Clear();
}

} // namespace QovGameLogic
