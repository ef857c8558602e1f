// How the results show what the service paid.

#include "game/modes/results/app_game_status.h"
#include "game/ui/localization/localization_manager.h"

#include "engine/ui/text.h"
#include "game/app/edition/app_events_controller.h"
#include "game/data/constants.h"
#include "game/data/game_settings.h"
#include "game/kit/views/bar_view.h"
#include "game/modes/results/game_results_model.h"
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

/// The text counts up once the particles have reached it.
void Fly(const FlyIn& kind, int amount, const Node& from, Text& target, Node& overlay) {
    const auto countUp = [&target, amount] {
        JuicinessUtility::CountUpTextAnimation(target,
                                               {.to = static_cast<float>(amount), .prependix = amount > 0 ? "+" : ""});
    };
    kind.spawn({.amount = static_cast<int>(static_cast<float>(amount) * kind.particlesPerUnit),
                .startPoint = from.Position(),
                .endPoint = target.node().Position(),
                .parent = overlay,
                .particleData = JuicinessParticleData{.durationInSeconds = 0.8f, .curveIntensity = 160},
                .endCallback = Guard(&target, countUp),
                .initDelay = kind.delay});
}

} // namespace

void AppGameStatus::ShowAnswerRewards(const MatchReply& reward, int challenge_result) {
    m_layout->prizeResults->SetActive(true);
    Node& overlay = JuicinessUtility::CreateEffectCanvas(&node());
    const Node& from = *dropParticlesStartPosition;
    Fly(Coins, reward.sc, from, *m_layout->coinsEarned, overlay);
    Fly(Experience, reward.xp, from, *m_layout->xpEarned, overlay);
    Fly(Reputation, static_cast<int>(reward.CurrentReputation), from, *reputationText, overlay);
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
