#include "service/frame/calendar.h"
#include "service/frame/limits.h"
#include "service/frame/server_function.h"
#include "service/rules/daily_deals.h"
#include "service/rules/grants.h"
#include "service/rules/inventory_view.h"

namespace nd::service {
namespace {

constexpr const char* FeaturedStore = "featured_bundles";

std::vector<protocol::RotateBanner> GetCorrectBanner(Call& call) {
    return TodaysDeals(call.player);
}

/// The bundles take turns by the day, passing over those that the player has.
std::vector<protocol::RotateBanner> GetFeaturedPack(Call& call) {
    const std::vector<protocol::StoreItem>& bundles = *call.data.FindStore(FeaturedStore);
    for (std::size_t step = 0; step < bundles.size(); ++step) {
        const std::string& id = bundles[(DayNumber(call.now) + step) % bundles.size()].ItemId;
        if (OwnsBundle(call.player, id)) continue;
        return {{.Catalog = protocol::CatalogName,
                 .BundleName = id,
                 .StoreName = FeaturedStore,
                 .IsFeatured = true,
                 .EndDate = DateTime::FromUnixMilliseconds(EndOfDay(call.now))}};
    }
    return {};
}

/// The game takes any text that is not JSON for a refusal.
std::string PurchaseCoachCard(Call&) {
    return "Error: no coach card is on offer";
}

/// Gives the chest's prize at once; the game only shows it. Answers 0 when there is no chest today.
protocol::DailyChestReply GetDailyReward(Call& call) {
    const Json& rules = call.data.Table("store")["chest"];
    if (call.player.Profile().level < rules["level"].AsInt() || !TryUse(call.player, "dailyChest", Period::Day))
        return {};

    auto lots = FromJson<std::vector<std::string>>(rules["lots"]);
    std::erase_if(lots, [&](const std::string& id) { return OwnsBundle(call.player, id); });
    const std::string earned = call.random.Pick(lots);
    GrantItem(call.player, earned);

    // The prize may be coins, which the game shows as the balances that the frame writes.
    protocol::DailyChestReply chest{.earned = earned};
    for (std::erase(lots, earned); !lots.empty();) {
        const std::string id = call.random.Pick(lots);
        const bool coins = call.data.FindItem(id)->ItemClass == protocol::ChestCoinsClass;
        chest.possibles.push_back({id, coins ? protocol::ChestLot::Coins : protocol::ChestLot::Bundle});
        std::erase(lots, id);
    }
    return chest;
}

const ServerFunction getCorrectBanner{protocol::functions::GetCorrectBanner, GetCorrectBanner};
const ServerFunction getFeaturedPack{protocol::functions::GetFeaturedPack, GetFeaturedPack};
const ServerFunction purchaseCoachCard{protocol::functions::PurchaseCoachCard, PurchaseCoachCard};
const ServerFunction getDailyReward{protocol::functions::GetDailyReward, GetDailyReward};

} // namespace
} // namespace nd::service
