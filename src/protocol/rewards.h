#pragma once

#include "base/record.h"

#include <array>

namespace nd::protocol {

ND_ENUM(RewardsTypes, Card, Cosmetic, Gem, Coin, Bag);
ND_ENUM(LootBoxItens, CommonTrick, RareTrick, EpicTrick, LegendaryTrick, CommonCosmetic, RareCosmetic, EpicCosmetic);

[[nodiscard]] constexpr bool IsCosmetic(LootBoxItens kind) {
    return kind > LootBoxItens::LegendaryTrick;
}

struct RewardRoll {
    /// A trick's id in decimal, or a cosmetic's item id.
    std::string id;
    int skinId = 0;
    /// A cosmetic's skin code.
    std::string Skin;
    LootBoxItens type = LootBoxItens::CommonTrick;
    int quantity = 0;
    ND_FIELDS(id, skinId, Skin, type, quantity)
};

/// What one bag, or any other grant, gave.
struct RewardBagPrize {
    std::vector<RewardRoll> rolls;
    int coins = 0;
    int gem = 0;
    ND_FIELDS(rolls, coins, gem)

    [[nodiscard]] std::vector<RewardRoll> GetCosmetics() const;
};

struct RewardbagRoll {
    std::string DropTable;
    /// The chance. A negative one counts as positive, but keeps the roll out of what the bag promises.
    int Percentage = 0;
    int Quantity = 0;
    LootBoxItens Type = LootBoxItens::CommonTrick;
    ND_FIELDS(DropTable, Percentage, Quantity, Type)
};

/// One kind of bag; the title data "Bag" lists them.
struct Rewardbag {
    std::string Id;
    /// A text key.
    std::string Name;
    /// Gems for opening it at once.
    int Price = 0;
    int Gem = 0;
    /// The unlocking time, in minutes despite its name.
    int Hours = 0;
    /// Its weight among the bags that a win can give.
    int Occurrence = 0;
    int Coins = 0;
    /// Minutes that one watched video takes off the unlocking.
    int PurchaseMinutesGain = 0;
    std::string Description;
    std::vector<RewardbagRoll> Rolls;
    ND_FIELDS(Id, Name, Price, Gem, Hours, Occurrence, Coins, PurchaseMinutesGain, Description, Rolls)

    /// The promised rolls, grouped by kind in the order in which the kinds first occur.
    [[nodiscard]] std::vector<std::vector<RewardbagRoll>> GetRollsPerType() const;
    [[nodiscard]] bool ChanceToGetCard(LootBoxItens kind) const;
};

/// Oppened means unlocking; Locked means waiting while another bag unlocks.
ND_ENUM(BagSlotState, Empty, CanOpen, Oppened, Locked, CanGrant);

/// The user data "slots" holds BagSlotCount of these.
struct BagSlot {
    BagSlotState state = BagSlotState::Empty;
    /// The bag's id.
    std::string type;
    /// When the unlocking ends, in milliseconds since 1970.
    std::int64_t timestamp = 0;
    ND_FIELDS(state, type, timestamp)
};

constexpr int BagSlotCount = 3;
using BagSlots = std::array<BagSlot, BagSlotCount>;

} // namespace nd::protocol
