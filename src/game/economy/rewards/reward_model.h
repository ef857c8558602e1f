#pragma once

#include "game/prelude.h"

#include "game/characters/cosmetics/cosmetic_type.h"
#include "game/tricks/cards/card_model.h"
#include "protocol/rewards.h"

namespace QovGameLogic {

namespace Enums {
using protocol::LootBoxItens;
using protocol::RewardsTypes;
} // namespace Enums

using protocol::Rewardbag;
using protocol::RewardBagPrize;
using protocol::RewardbagRoll;
using protocol::RewardRoll;

/// One page of the reward screen.
struct RewardModel {
    virtual ~RewardModel() = default;

    /// Entries with the same id are shown as one.
    std::string id;
    Enums::RewardsTypes rewardType = Enums::RewardsTypes::Card;
    /// A text key, or a text that shows as it stands.
    std::string title;
    /// A currency's label, or a card's name.
    std::string description;
    unsigned quantity = 0;
    /// Whether a page of coins offers to double them.
    bool ShowButton = true;
    /// "SC" or "HC".
    std::string currency;
};

struct RewardCard : RewardModel {
    CardPtr cardModel;
    /// The card is new, or can now be upgraded.
    bool showNotification = false;
};

struct RewardCosmetic : RewardModel {
    /// The skin's code.
    std::string CosmeticCode;
    /// The item's id.
    std::string CosmeticSkin;
    QovGameLogic::CosmeticType CosmeticType = QovGameLogic::CosmeticType::None;
};

using RewardPtr = std::shared_ptr<RewardModel>;
using RewardList = std::vector<RewardPtr>;

/// Names the bag behind a reveal. Both texts are empty when the prize came from no bag.
struct LootBoxInfo {
    std::string TrainingMode;
    /// A bag's id.
    std::string TrainingType;

    /// Any bag but one bought in the store.
    [[nodiscard]] static LootBoxInfo Common(std::string bagId) { return {"commonTraining", std::move(bagId)}; }
    bool operator==(const LootBoxInfo&) const = default;
};

} // namespace QovGameLogic
