#pragma once

#include "protocol/catalog.h"

namespace nd::protocol {

/// A player's one stack of a catalog item.
struct ItemInstance {
    std::string ItemId;
    std::string ItemInstanceId;
    std::string ItemClass;
    std::string CatalogVersion = CatalogName;
    /// Every copy ever gathered.
    int RemainingUses = 1;
    /// A card has "level"; a cosmetic has "skins", a JSON array of skin codes.
    std::map<std::string, std::string> CustomData;
    ND_FIELDS(ItemId, ItemInstanceId, ItemClass, CatalogVersion, RemainingUses, CustomData)
    bool operator==(const ItemInstance&) const = default;
};

struct CurrencyRecharge {
    int RechargeMax = 0;
    /// When the next point comes, in UTC. While the balance is full, a whole period ahead.
    DateTime RechargeTime;
    int SecondsToRecharge = 0;
    ND_FIELDS(RechargeMax, RechargeTime, SecondsToRecharge)
};

struct InventoryResult {
    std::vector<ItemInstance> Inventory;
    Amounts VirtualCurrency;
    std::map<std::string, CurrencyRecharge> VirtualCurrencyRechargeTimes;
    ND_FIELDS(Inventory, VirtualCurrency, VirtualCurrencyRechargeTimes)
};

struct CurrencyRequest {
    std::string currency;
    int amount = 0;
    /// Made by the game for this change, which a retry of it then does not make again.
    std::string chargeKey;
    ND_FIELDS(currency, amount, chargeKey)
};

struct CurrencyResult {
    std::string VirtualCurrency;
    int BalanceChange = 0;
    int Balance = 0;
    ND_FIELDS(VirtualCurrency, BalanceChange, Balance)
};

/// The reply of "ConsumeEnergy" and "RefilEnergy".
/// With the coins and gems, which a refill pays for.
struct EnergyReply : Balances {
    /// 1 done, 0 refused.
    int Status = 0;
    CurrencyResult Result;
    ND_FIELDS_AFTER(Balances, Status, Result)
};

} // namespace nd::protocol
