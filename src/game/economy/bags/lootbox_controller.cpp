/*
 * Queues prizes and reveals them one after another. Each way in wraps its prize as a `Request`,
 * and `StartWaitingReveals` starts the next one whenever no reward screen is open. `StartReveal`
 * takes the prize for the player, then either fills the static fields of `AppRewardFeedback` and
 * shows it, or finishes at once when there is nothing to show. The bag lookups at the end read the
 * "Bag" config.
 */
#include "game/economy/bags/lootbox_controller.h"

#include "game/competitions/daily_goals/daily_challenge_controller.h"
#include "game/data/game_settings.h"
#include "game/economy/rewards/app_reward_feedback.h"
#include "game/economy/rewards/reward_bag_color.h"
#include "game/economy/rewards/reward_entries.h"
#include "game/progression/level_up/character_progress_ui_manager.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

constexpr int HudPlaneDistance = 6;

} // namespace

LootboxController* LootboxController::instance() {
    return &FindOrCreate<LootboxController>("LootboxController");
}

void LootboxController::ShowPrizes(const RewardBagPrize& prize, Title title, LootBoxInfo lootBoxModel,
                                   LootBoxCallbackDelegate lootBoxCallbackDelegate, bool updateLootboxes,
                                   bool showCustomButton) {
    if (auto* levelUp = FindComponent<CharacterProgressUIManager>()) levelUp->SetCanvasPlaneDistance(HudPlaneDistance);
    if (!lootBoxModel.TrainingType.empty()) AddRolledCosmetics(prize);
    m_waiting.push_back({prize, std::move(title), std::move(lootBoxModel), std::move(lootBoxCallbackDelegate),
                         updateLootboxes, showCustomButton});
    StartWaitingReveals();
}

void LootboxController::ShowPrizes(const Json& prizes, Title title, LootBoxInfo lootBoxModel,
                                   LootBoxCallbackDelegate lootBoxCallbackDelegate, bool updateLootboxes,
                                   bool showCustomButton) {
    // An answer that can't be read becomes an empty prize and still joins the queue, so its
    // callback isn't lost.
    const RewardBagPrize prize = TryFromJson<RewardBagPrize>(prizes).value_or(RewardBagPrize{});
    AddRolledCosmetics(prize);
    ShowPrizes(prize, std::move(title), std::move(lootBoxModel), std::move(lootBoxCallbackDelegate), updateLootboxes,
               showCustomButton);
}

void LootboxController::ShowPrize(Title title, Enums::RewardsTypes type, int prize, int howMany,
                                  LootBoxCallbackDelegate lootBoxCallbackDelegate) {
    // For a card, `prize` 12 with `howMany` 3 becomes one roll of id "12" and quantity 3.
    // `howMany` plays no part for coins and gems, and any other type leaves the prize empty.
    RewardBagPrize wrapped;
    if (type == Enums::RewardsTypes::Coin) wrapped.coins = prize;
    if (type == Enums::RewardsTypes::Gem) wrapped.gem = prize;
    if (type == Enums::RewardsTypes::Card)
        wrapped.rolls.push_back({.id = ToText(prize), .type = Enums::LootBoxItens::RareTrick, .quantity = howMany});
    ShowPrizes(wrapped, std::move(title), {}, std::move(lootBoxCallbackDelegate));
}

void LootboxController::StartWaitingReveals() {
    // Prizes with nothing to show open no screen, so the loop passes straight on to the next.
    while (!m_waiting.empty() && !AppRewardFeedback::IsOpen()) {
        // Taken off the queue before it starts, because a callback may call `ShowPrizes` and so
        // come back into this loop.
        Request next = std::move(m_waiting.front());
        m_waiting.pop_front();
        StartReveal(std::move(next));
    }
}

void LootboxController::StartReveal(Request request) {
    // An empty title is replaced by the default, but a missing one is not equal to "" and stays
    // blank.
    const std::string title = request.title == "" ? Localized("Training Bag") : request.title.value_or("");
    RewardList entries = TakePrize(request.prize, title, request.showCustomButton);
    if (!entries.empty()) {
        RewardBagColor::bagColor = request.lootBox.TrainingType;
        DailyChallengeController::TaskCompletion({{"Daily_OpenBag" + request.lootBox.TrainingType, 1}});
        // The screen's static fields are filled before `Show`, so that it opens with this
        // request's entries and callback.
        AppRewardFeedback::REWARDS = std::move(entries);
        AppRewardFeedback::lootBoxCallbackDelegate = std::move(request.callback);
        AppRewardFeedback::LootBox = request.lootBox;
        AppRewardFeedback::Show();
    } else {
        AppRewardFeedback::IsTutorial = false;
        AppRewardFeedback::OnFinished();
        if (request.callback) request.callback();
    }
    // Runs as soon as the reveal has started, not when it closes.
    if (request.updateLootboxes) LoadLootboxes(false);
}

std::optional<Rewardbag> LootboxController::GetBag(std::string_view bagType) {
    for (const Json& bag : GameSettings::Config("Bag").Items()) {
        // A bag whose entry can't be read gives nothing, just like an unknown one.
        if (bag["Id"].AsString() == bagType) return TryFromJson<Rewardbag>(bag);
    }
    return std::nullopt;
}

std::string LootboxController::GetTitleByType(std::string_view type) {
    const std::optional<Rewardbag> bag = GetBag(type);
    // Also empty when the bag's name has no translation.
    return bag ? LocalizationManager::GetValue(bag->Name).value_or("") : "";
}

} // namespace QovGameLogic
