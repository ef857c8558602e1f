#pragma once

#include "game/prelude.h"

#include "game/economy/daily_chest/daily_chest.h"
#include "protocol/daily_chest_reply.h"

namespace nd {
class Text;
} // namespace nd

namespace QovGameLogic {

/// The daily chest. The service has given the prize before the screen opens, so whichever chest the player picks holds
/// it; the others then show what else there was.
class DailyReward : public Component {
public:
    static constexpr const char* SceneName = "DailyReward";
    static constexpr int MIN_REAWARD_LEVEL = 6;

    /// Whether it is worth asking for a chest.
    [[nodiscard]] static bool IsDue();
    /// Asks for the day's chest, once in a run, and adds its prize to the player's. `then` runs on any answer.
    static void CheckDailyReward(Action then = {});
    static void OpenDailyReward();
    static void RemoveScreen() { Scenes::Unload(SceneName); }

    void Choose(DailyChest& chest);
    /// When a chest has finished opening.
    void FinishDailyReward();

    void Start() override;
    void OnDestroy() override;

    /// At least two.
    std::vector<Ref<DailyChest>> chests;
    Ref<Text> hint;
    float timeoutToCloseScreen = 2;

private:
    void Settings();

    static inline bool _isChecked = false;
    static inline const StartState _isCheckedAtStart{_isChecked};
    static inline bool _alreadyOppened = false;
    static inline const StartState _alreadyOppenedAtStart{_alreadyOppened};
    static inline protocol::DailyChestReply _rewards;
    static inline const StartState _rewardsAtStart{_rewards};

    std::optional<DailyChestModel> earned;
    /// One for each chest.
    std::vector<DailyChestModel> possibilities;
    int m_finished = 0;
};

} // namespace QovGameLogic
