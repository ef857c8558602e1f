/*
 * Shows one prize of the weekly event and starts its claim. The prize and its claimed state are
 * stored first, then the labels are filled against a copy of the event's progress, and the claim
 * checks that same copy before it grants by prize type. Online the grant finishes in a later
 * reply, offline within the call; either way success ends in MarkClaimed, which records the prize
 * and then redraws the tile.
 */
#include "game/competitions/weekly_event/live_ops_item_behaviour.h"

#include "engine/paint/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/edition/app_events_controller.h"
#include "game/competitions/weekly_event/live_ops_controller.h"
#include "game/data/game_settings.h"
#include "game/economy/rewards/app_reward_feedback.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic::LiveOps {
namespace {

std::string LocalizedOr(const std::string& key, const std::string& fallback) {
    return LocalizationManager::GetValue(key).value_or(fallback);
}

} // namespace

void LiveOpsItemBehaviour::UpdateStatus(const LiveOpsPrize& prize, bool alreadyClaimed, int index) {
    m_prize = prize;
    m_alreadyClaimed = alreadyClaimed;
    m_index = index;
    check->SetActive(alreadyClaimed);
    m_runningButton->node().SetActive(!alreadyClaimed);
    m_readyButton->node().SetActive(!alreadyClaimed);
}

void LiveOpsItemBehaviour::SetInfo() {
    const bool amount = m_prize.prizeType == PrizeType::Coins || m_prize.prizeType == PrizeType::Gems;
    m_titleTxt->SetText(amount ? Format("{0} {1}", m_prize.amount, Localized(m_prize.PrizeTitle))
                               : LocalizedOr(m_prize.PrizeTitle, m_prize.PrizeTitle));
    // Score() reads this copy, and gives 0 while no progress is loaded.
    m_progress = LiveOpsController::Instance()->GetCurrentProgression();

    // Reaching the score exactly is enough: a prize at 500 is ready with 500 points, not with 499.
    if (m_prize.TotalScore <= static_cast<float>(Score())) {
        if (!m_alreadyClaimed) {
            m_visualRunning->SetActive(false);
            m_visualReady->SetActive(true);
        }
        const std::string claim = LocalizedOr("Claim", "Claim");
        m_score->SetText(claim);
        m_claimTxt->SetText(claim);
    } else {
        m_runningButton->interactable = false;
        m_score->SetText(LocalizedDigits(m_prize.TotalScore) + " PTS");
    }
    m_prizeImage->sprite = Sprites::Load(m_prize.PrizeSprite);
}

void LiveOpsItemBehaviour::SetReward(const LiveOpsPrize& prize, bool alreadyClaimed, int index) {
    // Must come first: SetInfo reads the prize and the claimed flag stored here.
    UpdateStatus(prize, alreadyClaimed, index);
    SetInfo();
}

void LiveOpsItemBehaviour::Clain() {
    // While a request is under way m_claiming stays set, so a second tap cannot ask for the same
    // prize twice.
    if (m_alreadyClaimed || m_claiming || m_prize.TotalScore > static_cast<float>(Score())) return;
    AppRewardFeedback::REWARDS.clear();
    switch (m_prize.prizeType) {
        case PrizeType::Coins:
        case PrizeType::Gems: GrantCurrency(); break;
        case PrizeType::BronzeBag:
        case PrizeType::SilverBag:
        case PrizeType::GoldBag: GrantBag(protocol::WeeklyPrizeBag(m_prize.prizeType)); break;
        case PrizeType::QovStar: GrantStar(); break;
        default: break;
    }
    // Online this is sent when the claim is requested, before the reply is known.
    AnalyticsController::CustomEvent("LiveOps", "Score Gathering Claim",
                                     {{"Player Score", Score()}, {"Prize", EnumName(m_prize.prizeType)}});
    if (AppEventsController::OfflineMode()) GameSettings::SaveData();
}

void LiveOpsItemBehaviour::MarkClaimed() {
    // The index is the prize's position in the list sorted by score, which is how claimed prizes
    // are recorded.
    LiveOpsController::Instance()->SetItemUnlocked(m_index);
    // The grant outlives a screen that was closed meanwhile.
    if (IsDestroyed()) return;
    UpdateStatus(m_prize, true, m_index);
}

} // namespace QovGameLogic::LiveOps
