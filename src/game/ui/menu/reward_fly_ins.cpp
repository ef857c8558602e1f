#include "game/ui/menu/reward_fly_ins.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/edition/app_events_controller.h"
#include "game/data/game_settings.h"
#include "game/data/player_standing.h"
#include "game/ui/effects/juiciness_utility.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/shell/window_turns.h"
#include "game/ui/status_bar/player_profile_view.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {
namespace {

constexpr int WonPerParticle = 5;
constexpr float BurstDelay = 0.1f;
/// A flight lasts a second; the rest is room to spare.
constexpr float LongestFlight = 2;

Vec3 CentreOf(const Node& node) {
    return {node.WorldBounds().Centre(), 0};
}

} // namespace

void RewardFlyIns::Begin() {
    m_begun = true;
    // The shown reputation is the service's, which holds the win already: its counter leaves the win out until it
    // has flown in.
    const int won = std::exchange(GameSettings::user->repWon, 0);
    if (won <= 0) return;
    // It takes off with the others, once the scene has started: starting the scene cancels every animation.
    m_reputation.amount += won;
    m_reputationToFly += won;
}

void RewardFlyIns::Update() {
    LandBurstsUnderAWindow();
    if (!m_begun) return;
    FlyWinnings();
    if (!m_coins.guard.IsRunning()) CreditCoins();
    if (!m_xp.guard.IsRunning()) CreditXp();
    if (!m_reputation.guard.IsRunning()) CreditReputation();
    if (!m_reputation.counting) reputation->SetText(LocalizedDigits(ShownReputation()));
}

bool RewardFlyIns::AnyLanding() {
    const auto& flyIns = Instances<RewardFlyIns>::Active();
    return std::any_of(flyIns.begin(), flyIns.end(), [](const RewardFlyIns* flyIn) { return flyIn->IsLanding(); });
}

bool RewardFlyIns::IsLanding() const {
    if (!m_begun) return false;
    const Profile& user = *GameSettings::user;
    // Won and about to take off, next frame.
    const bool waiting = m_reputationToFly > 0 || (user.coinsWon > 0 && ProfileView::coinsTranform) ||
                         (user.xpWon > 0 && ProfileView::xpTransform);
    const auto inTheAir = [](const Owed& owed) { return owed.amount != 0 && owed.guard.IsRunning() && !owed.counting; };
    const bool xpCounting = m_xp.amount != 0 && m_xp.guard.IsRunning();
    return waiting || inTheAir(m_coins) || inTheAir(m_reputation) || xpCounting;
}

void RewardFlyIns::FlyWinnings() {
    Profile& user = *GameSettings::user;
    if (const int won = std::exchange(m_reputationToFly, 0); won > 0) {
        m_reputation.amount -= won;
        Fly(m_reputation, won, reputation->node(), [this] { return ShownReputation(); },
            {JuicinessUtility::SpawnRep, 3, 2, &RewardFlyIns::CreditReputation});
    }
    if (user.coinsWon > 0 && ProfileView::coinsTranform) {
        Fly(m_coins, std::exchange(user.coinsWon, 0), *ProfileView::coinsTranform, [] { return GameSettings::coins; },
            {JuicinessUtility::SpawnCoins, 1, 1, &RewardFlyIns::CreditCoins});
        user.coinsLanding = m_coins.amount;
    }
    if (user.xpWon > 0 && ProfileView::xpTransform) {
        playButton->interactable = false;
        Fly(m_xp, std::exchange(user.xpWon, 0), *ProfileView::xpTransform, [] { return GameSettings::user->xp(); },
            {JuicinessUtility::SpawnXp, 2, 1, &RewardFlyIns::CreditXp,
             [] { return ExperienceTarget(GameSettings::user->currentLevelPlayerProgression.xp); }});
        user.xpLanding = m_xp.amount;
    }
}

void RewardFlyIns::Fly(Owed& owed, int amount, Node& counter, std::function<int()> balance, const Effect& effect) {
    owed.amount += amount;
    owed.guard = Tween::Call(this, effect.delay + LongestFlight + effect.countSeconds, nullptr);
    const auto countUp = [this, &owed, text = Ref{counter.Get<Text>()}, balance, amount, effect] {
        if (!text) return;
        owed.counting = true;
        const auto from = static_cast<float>(balance());
        JuicinessUtility::CountUpTextAnimation(*text, {.from = from,
                                                       .to = from + static_cast<float>(amount),
                                                       .animDuration = effect.countSeconds,
                                                       .pospendix = effect.after ? effect.after() : "",
                                                       .grouped = true,
                                                       .onCompleteCallback = Bind(this, effect.credit)});
    };
    effect.spawn({.amount = amount / WonPerParticle,
                  .startPoint = CentreOf(playButton->node()),
                  .endPoint = CentreOf(counter),
                  .parent = node(),
                  .endCallback = Guard(this, countUp),
                  .initDelay = effect.delay});
}

void RewardFlyIns::BurstCoins(int amount) {
    Burst(JuicinessUtility::SpawnCoins, amount, ProfileView::coinsTranform, GameSettings::coins);
}

void RewardFlyIns::BurstGems(int amount) {
    Burst(JuicinessUtility::SpawnGems, amount, ProfileView::gemsTranform, GameSettings::gems);
}

void RewardFlyIns::Burst(Spawn spawn, int amount, Node* counter, const int& balance) {
    if (!counter) return;
    if (!m_bursts) m_bursts = node().AddChild("Bursts");
    // One that sets off as a window closes waits until it is gone before it may be cut short.
    m_burstsInTheOpen = false;
    // The count ends on whatever the balance is by then, whether the caller changed it before or after.
    const auto countUp = [text = Ref{counter->Get<Text>()}, &balance, amount] {
        if (!text) return;
        JuicinessUtility::CountUpTextAnimation(*text, {.from = static_cast<float>(std::max(0, balance - amount)),
                                                       .to = static_cast<float>(balance),
                                                       .grouped = true,
                                                       .onCompleteCallback = ProfileView::Refresh});
    };
    spawn({.amount = amount,
           .startPoint = CentreOf(*particlesCenterSpawn),
           .endPoint = CentreOf(*counter),
           .parent = m_bursts,
           .particleData = JuicinessParticleData{.durationInSeconds = 1},
           .endCallback = countUp,
           .initDelay = BurstDelay});
}

void RewardFlyIns::LandBurstsUnderAWindow() {
    if (!m_bursts || m_bursts->Children().empty()) return;
    if (!WindowTurns::AnyOnShow()) {
        m_burstsInTheOpen = true;
        return;
    }
    if (!m_burstsInTheOpen) return;
    // Their flights and counts end with their node; the counters show the balances that they were flying to.
    m_bursts->Destroy();
    m_bursts = nullptr;
    ProfileView::Refresh();
}

// A landing is no sum: the shown figure is the service's again, held back no longer.
void RewardFlyIns::CreditCoins() {
    if (m_coins.amount == 0) return;
    m_coins.amount = 0;
    GameSettings::user->coinsLanding = 0;
    m_coins.counting = false;
    ShowAndSave();
}

void RewardFlyIns::CreditXp() {
    if (m_xp.amount == 0) return;
    playButton->interactable = true;
    m_xp.amount = 0;
    GameSettings::user->xpLanding = 0;
    m_xp.counting = false;
    ShowAndSave();
}

void RewardFlyIns::ShowAndSave() const {
    PlayerStanding::Show();
    ProfileView::Refresh();
    if (!AppEventsController::OfflineMode()) return;
    // What is still in the air is saved as still won, so that a crash before it lands loses none of it.
    Profile& user = *GameSettings::user;
    const int coinsWon = user.coinsWon, xpWon = user.xpWon;
    user.coinsWon += m_coins.amount;
    user.xpWon += m_xp.amount;
    GameSettings::SaveData();
    user.coinsWon = coinsWon;
    user.xpWon = xpWon;
}

void RewardFlyIns::CreditAll() {
    CreditCoins();
    CreditXp();
}

int RewardFlyIns::ShownReputation() const {
    return std::max(0, static_cast<int>(GameSettings::user->Reputation) - m_reputation.amount);
}

} // namespace QovGameLogic
