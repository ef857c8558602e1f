#pragma once

#include "game/prelude.h"

#include <array>
#include <deque>

#include "game/economy/rewards/reward_model.h"
#include "protocol/server_functions.h"

namespace QovGameLogic {

class LootboxModalView;
class LootboxView;

/// The door through which every prize is revealed, and the owner of the main menu's three bag slots.
class LootboxController : public Component {
public:
    using LootboxState = protocol::BagSlotState;
    using LootBoxCallbackDelegate = Action;
    /// A text key or a text. The empty text stands for "Training Bag", and none for no title.
    using Title = std::optional<std::string>;

    /// The reminder that a bag is ready.
    static constexpr int ReadyNotification = 10;

    /// Never null: made on first use, and kept across scenes.
    static LootboxController* instance();

    /// Reveals what the service has granted, after any reveal that is open or waiting. As it starts, it adds the cards,
    /// coins and gems to the player's: the caller must not. A bag's cosmetics are added too; any other cosmetic is
    /// only shown. The callback runs once, when the reveal has closed, and at once for a prize with nothing to show.
    void ShowPrizes(const RewardBagPrize& prize, Title title, LootBoxInfo lootBoxModel = {},
                    LootBoxCallbackDelegate lootBoxCallbackDelegate = {}, bool updateLootboxes = false,
                    bool showCustomButton = false);
    /// The same for a bag as the service answers it.
    void ShowPrizes(const Json& prizes, Title title, LootBoxInfo lootBoxModel = {},
                    LootBoxCallbackDelegate lootBoxCallbackDelegate = {}, bool updateLootboxes = false,
                    bool showCustomButton = false);
    /// `prize` is an amount of coins or gems, or the id of a trick, of which `howMany` cards are given.
    void ShowPrize(Title title, Enums::RewardsTypes type, int prize, int howMany = 1,
                   LootBoxCallbackDelegate lootBoxCallbackDelegate = {});
    /// For the reward screen, when it has gone.
    void StartWaitingReveals();

    [[nodiscard]] static std::optional<Rewardbag> GetBag(std::string_view bagType);
    /// The bag's name in the player's language; empty for an unknown bag.
    [[nodiscard]] static std::string GetTitleByType(std::string_view type);

    /// Puts fresh views into the menu's slots, and fills them.
    void Settings();
    /// Does nothing without a connection.
    void LoadLootboxes(bool showLoading);
    /// False once the slots show, or are no longer worth waiting for.
    [[nodiscard]] bool IsLoading() const;
    /// Shows the slots as the player's data keeps them, as JSON.
    void UpdateLoots(const Json& slots);
    void UpdateLoots(const protocol::BagSlots& slots);
    /// Runs a server function that answers with the slots, and shows them.
    void RequestSlots(const protocol::FunctionRecord<protocol::SlotArgument, protocol::BagSlots>& function, int boxid);
    void StartUnlocking(int boxid);
    /// Collects a bag whose time is up. `source` names the way in for the analytics.
    void Collect(int boxid, const std::string& type, const std::string& source, Action done = {});
    /// Reveals a slot's bag, which the service has just granted.
    void ShowBag(const RewardBagPrize& prize, const std::string& type, const std::string& source);
    void DeactivateButtons() { SetButtonsUsable(false); }
    /// The slots look empty until the next `Settings`.
    void RemoveViews();
    void EarnLootbox();
    void RemoveListeners();

    /// False from the start of a read until its slots are shown, and for good when it fails.
    bool FinishedLoading = false;
    /// Each main menu hands these over as it is built.
    Ref<LootboxModalView> lootboxModal;
    std::array<Ref<Node>, protocol::BagSlotCount> boxContainers;

private:
    struct Request {
        RewardBagPrize prize;
        Title title;
        LootBoxInfo lootBox;
        LootBoxCallbackDelegate callback;
        bool updateLootboxes = false, showCustomButton = false;
    };

    void StartReveal(Request request);
    void SetButtonsUsable(bool usable);
    void BindViews(const protocol::BagSlots& slots, DateTime now);

    std::deque<Request> m_waiting;
    std::array<Ref<LootboxView>, protocol::BagSlotCount> _boxes;
    double m_giveUpAt = 0;
    int m_rebuilds = 0;
};

} // namespace QovGameLogic
