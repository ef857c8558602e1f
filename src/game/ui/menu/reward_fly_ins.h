#pragma once

#include "game/prelude.h"

namespace nd {
class Button;
class Text;
} // namespace nd

namespace QovGameLogic {

struct Flight;

/// Flies what the last match won to the menu's counters. Each amount is credited exactly once: when its counter has
/// counted up, or as soon as the effect is cancelled or the menu is left.
class RewardFlyIns : public Component {
public:
    /// Call once the profile is loaded, before its reputation is read from the service again.
    void Begin();
    /// What the last match won is still on its way to the menu's counters, or the experience still counting up,
    /// whose end may bring a level's windows. A window that opens of its own accord waits for it (`WindowTurns`).
    [[nodiscard]] static bool AnyLanding();
    void BurstCoins(int amount);
    void BurstGems(int amount);

    void Update() override;
    void OnDestroy() override { CreditAll(); }
    void OnQuit() override { CreditAll(); }

    Ref<Text> reputation;
    Ref<Button> playButton;
    Ref<Node> particlesCenterSpawn;

private:
    struct Owed {
        int amount = 0;
        /// Outlasts the effect, so when it is no longer running the effect was cancelled.
        Tween guard;
        /// Its counter is counting up, and shows nothing else meanwhile.
        bool counting = false;
    };
    using Spawn = void (*)(Flight);
    using Credit = void (RewardFlyIns::*)();
    struct Effect {
        Spawn spawn;
        float delay, countSeconds;
        Credit credit;
        /// Follows the count, as the counter reads it at rest.
        std::function<std::string()> after;
    };

    [[nodiscard]] bool IsLanding() const;
    void FlyWinnings();
    void Fly(Owed& owed, int amount, Node& counter, std::function<int()> balance, const Effect& effect);
    void Burst(Spawn spawn, int amount, Node* counter, const int& balance);
    /// A burst is meant to land on the menu: one that a screen or a window opens over lands at once.
    void LandBurstsUnderAWindow();
    void CreditCoins();
    void CreditXp();
    void CreditReputation() {
        m_reputation.amount = 0;
        m_reputation.counting = false;
    }
    void CreditAll();
    void ShowAndSave() const;
    [[nodiscard]] int ShownReputation() const;

    Owed m_coins, m_xp, m_reputation;
    /// Won, and waiting for the scene to start before it flies.
    int m_reputationToFly = 0;
    bool m_begun = false;
    /// Holds the bursts in the air, which end with it.
    Ref<Node> m_bursts;
    /// The bursts have flown over the menu with nothing open over it, since they set off.
    bool m_burstsInTheOpen = false;
};

} // namespace QovGameLogic
