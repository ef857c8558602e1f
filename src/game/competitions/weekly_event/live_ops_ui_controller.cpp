/*
 * Fills the event's screen once, at its start, from the controller's challenge, progress and
 * prizes. The countdown is written here a single time, and one tile is made for each prize, in the
 * sorted order.
 */
#include "game/competitions/weekly_event/live_ops_ui_controller.h"

#include "engine/paint/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/competitions/weekly_event/live_ops_controller.h"
#include "game/competitions/weekly_event/live_ops_item_behaviour.h"
#include "game/data/constants.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic::LiveOps {

void LiveOpsUIController::Start() {
    const LiveOpsController& controller = *LiveOpsController::Instance();
    const std::optional<LiveOpsItem> challenge = controller.GetActiveLiveOpsChallenge();
    currentLiveOpsProgression = controller.GetCurrentProgression();
    // Without a challenge or progress nothing is filled in, no tile is made and the opening is not
    // reported.
    if (!challenge || !currentLiveOpsProgression) return;
    const int score = currentLiveOpsProgression->Score;

    m_titleTxt->SetText(Localized("challengeWeekTitleStar", Constants::ACTOR_TO_STRING[challenge->ActorChallenge]));
    m_currentScoreTxt->SetText(
        Format("{0}: {1}", LocalizationManager::GetValue("TOTAL POINTS").value_or("Score "), LocalizedDigits(score)));
    m_timeRemaingTxt->SetText(controller.GetActiveCountDown());
    leftImg->sprite = Sprites::Load(challenge->LeftImage);
    rightImg->sprite = Sprites::Load(challenge->RightImage);

    const std::vector<LiveOpsPrize> prizes = controller.GetSortedPrizes();
    // The index doubles as the prize's identity, since PrizesGot holds positions in this sorted
    // list: with {0, 2} the first and third tiles are told that their prizes are claimed. Another
    // order here would mark the wrong ones.
    for (int position = 0; position < static_cast<int>(prizes.size()); ++position) {
        LiveOpsItemBehaviour& tile = itemTemplate(*container);
        tile.UpdateStatus(prizes[position], std::ranges::count(currentLiveOpsProgression->PrizesGot, position) != 0,
                          position);
        tile.SetInfo();
    }
    AnalyticsController::CustomEvent("LiveOps", "Score Gathering Open", {{"Player Score", score}});
}

} // namespace QovGameLogic::LiveOps
