// How the results show what the service paid.

#include "game/modes/results/app_game_status.h"
#include "game/ui/localization/localization_manager.h"

#include "engine/ui/text.h"
#include "game/app/edition/app_events_controller.h"
#include "game/data/constants.h"
#include "game/data/game_settings.h"
#include "game/kit/views/bar_view.h"
#include "game/modes/results/game_results_model.h"
#include "game/modes/results/results_board.h"
#include "game/ui/effects/juiciness_utility.h"
#include "game/ui/status_bar/player_profile_view.h"

namespace QovGameLogic {
namespace {

constexpr float ExperienceSeconds = 3;

struct FlyIn {
    void (*spawn)(Flight);
    float particlesPerUnit;
    float delay;
};

constexpr FlyIn Coins{JuicinessUtility::SpawnCoins, 0.2f, 0};
constexpr FlyIn Experience{JuicinessUtility::SpawnXp, 0.15f, 1};
constexpr FlyIn Reputation{JuicinessUtility::SpawnRep, 0.5f, 2};

/// The prize's picture beside its count on the tile.
const Node& PictureBeside(const Text& count) {
    const Node* picture = count.node().Parent()->FindDescendant("Icon");
    return picture ? *picture : count.node();
}

/// The tokens spring from the prize's picture and fly along its tile into the count, which counts up once they have
/// reached it: they cross no other count, no button and none of the trick rows above. Their sideways swing keeps
/// them on their tile. They set off once the tiles stand still, from where the tiles are then.
void Fly(const FlyIn& kind, int amount, Text& target, Node& overlay, float settle) {
    constexpr float Swing = 60;
    // The coins leap about half a tile's height: up over the bar above their tile, clear of the columns' rows. Static,
    // for the optional that takes it binds a reference, which a lambda may make to such a constant only uncaptured.
    static constexpr float Leap = 110;
    Tween::Call(&overlay, kind.delay + settle, [&kind, amount, &target, &overlay] {
        const auto countUp = [&target, amount] {
            JuicinessUtility::CountUpTextAnimation(
                target, {.to = static_cast<float>(amount), .prependix = amount > 0 ? "+" : ""});
        };
        kind.spawn({.amount = static_cast<int>(static_cast<float>(amount) * kind.particlesPerUnit),
                    .startPoint = PictureBeside(target).Position(),
                    .endPoint = target.node().Position(),
                    .parent = overlay,
                    .particleData = JuicinessParticleData{.durationInSeconds = 0.8f, .curveIntensity = Swing},
                    .endCallback = Guard(&target, countUp),
                    .burst = Leap});
    });
}

} // namespace

void AppGameStatus::ShowAnswerRewards(const MatchReply& reward, int challenge_result) {
    m_layout->prizeResults->SetActive(true);
    // The board under the tiles may still slide up to make room for them.
    const ResultsBoard* board = m_layout->prizeResults->GetInParents<ResultsBoard>();
    const float settle = board ? board->SecondsToRest() : 0;
    Node& overlay = JuicinessUtility::CreateEffectCanvas(&node());
    Fly(Coins, reward.sc, *m_layout->coinsEarned, overlay, settle);
    Fly(Experience, reward.xp, *m_layout->xpEarned, overlay, settle);
    Fly(Reputation, static_cast<int>(reward.CurrentReputation), *reputationText, overlay, settle);
    // The bar shows the experience that the service holds, what still flies in to the menu's bar in it.
    AnimateExperience(static_cast<float>(reward.Progress.xp));
    HandlerQuickChallengeAnalytics(challenge_result);

    if (challenge_result == Challenge::ChallengedWon) {
        EnableDoubleCoinsButton();
    } else if (std::exchange(Constants::CanUseRetry, false) && !AppEventsController::Settings().DisableAds) {
        retryAdsButton->SetActive(true);
    }
}

void AppGameStatus::ShowSeenRewards(const MatchReply& reward) {
    m_layout->coinsEarned->SetText(LocalizedDigits(reward.sc));
    m_layout->xpEarned->SetText(LocalizedDigits(reward.xp));
    m_layout->prizeResults->SetActive(true);
    AnimateExperience(static_cast<float>(reward.Progress.xp));
    UpdateReputationText(reward.CurrentReputation);
    EnableDoubleCoinsButton();
}

void AppGameStatus::ShowExperience(float xp) {
    const int needed = GameSettings::user->currentLevelPlayerProgression.xp;
    m_shownXp = xp;
    progressionBar->fillAmount = needed > 0 ? xp / static_cast<float>(needed) : 1;
    // With its target, as the status bar writes it: a bare count does not say how far the level is.
    progressionBar->count->SetText(LocalizedDigits(static_cast<int>(xp)) + ExperienceTarget(needed));
}

void AppGameStatus::AnimateExperience(float to) {
    Tween::Value(this, m_shownXp, to, ExperienceSeconds, [this](float xp) { ShowExperience(xp); });
}

void AppGameStatus::UpdateReputationText(float rep) {
    reputationText->SetText(LocalizedDigits(rep));
}

void AppGameStatus::EnableDoubleCoinsButton() {
    if (!AppEventsController::DisableMonetization())
        doubleCoinButton->SetActive(!AppEventsController::Settings().DisableAds);
}

} // namespace QovGameLogic
