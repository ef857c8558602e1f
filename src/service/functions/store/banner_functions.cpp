/*
 * Offers each player free banner prizes and pays out the one they claim. Listing the banners draws
 * an offer for each rule that is not resting and stores it in the player's private state under the
 * banner's id. A claim sends the prize back, and it is granted only if it equals the stored offer.
 * The claim then replaces that state with a rest, so a repeat finds no offer to match. Listing,
 * claiming and hiding share this one record per banner.
 */
#include "protocol/store_offers.h"
#include "service/frame/calendar.h"
#include "service/frame/server_function.h"
#include "service/rules/bag_rolls.h"
#include "service/rules/grants.h"
#include "service/rules/paid_packs.h"

namespace nd::service {
namespace {

using protocol::BannerPrize;
using protocol::BannerRewards;
using protocol::RewardsTypes;

/// One kind of banner, from content/service/store.json.
struct BannerRule {
    int id = 0;
    int priority = 0;
    /// Between a claim and the next offer.
    int restMinutes = 0;
    /// A cosmetic is drawn from here.
    std::string dropTable;
    std::vector<protocol::BasePrize> gifts;
    ND_FIELDS(id, priority, restMinutes, dropTable, gifts)
};

/// An offer stands until it is claimed, so that asking again is no way to a better one.
struct BannerState {
    std::optional<BannerPrize> offer;
    std::int64_t hiddenUntil = 0;
    ND_FIELDS(offer, hiddenUntil)
};

// Upper bound for banner ids in requests, so a state key is never built from an id outside the
// enum's range.
constexpr int LastBannerId = static_cast<int>(BannerRewards::QovGift);

std::string StateKey(int id) {
    return "banner/" + std::to_string(id);
}

/// In the order of their ids.
std::vector<BannerRule> Rules(const Call& call) {
    // A claim looks its rule up by position, so the rule with id 3 must be the fourth in the list.
    return FromJson<std::vector<BannerRule>>(call.data.Table("store")["banners"]);
}

/// Copies are given only of a card that the player has: the game counts a new card as one copy, whatever the amount.
std::optional<BannerPrize> DrawGift(Call& call, const BannerRule& rule) {
    BannerPrize gift{call.random.Pick(rule.gifts)};
    if (gift.Reward != RewardsTypes::Card) return gift;
    std::vector<StoredItem> cards = call.player.Items();
    // Leaves only tricks that are not stars; items that are no trick at all drop out too.
    std::erase_if(cards, [&](const StoredItem& item) {
        const TrickFacts* trick = call.data.FindTrick(item.id);
        return !trick || trick->IsStar();
    });
    if (cards.empty()) return std::nullopt;
    gift.Custom = call.random.Pick(cards).id;
    return gift;
}

// Gifts take precedence over the drop table, and a rule with neither offers the removal of ads.
// The Id of 0 set here is a placeholder that CurrentOffer overwrites.
std::optional<BannerPrize> Draw(Call& call, const BannerRule& rule) {
    if (!rule.gifts.empty()) return DrawGift(call, rule);
    if (rule.dropTable.empty()) return BannerPrize{{0, 1, RewardsTypes::Cosmetic, protocol::ProductId::RemoveAds}};
    const std::optional<Drop> drop = DrawDrop(call.player, rule.dropTable);
    if (!drop) return std::nullopt;
    return BannerPrize{{0, 1, RewardsTypes::Cosmetic, drop->id}, drop->skin};
}

// Coins, gems and cards are always worth offering; a cosmetic only while its skin is not owned.
bool IsWorthOffering(const Call& call, const BannerPrize& prize) {
    if (prize.Kind() == BannerRewards::RemoveAds)
        return call.options.honourPurchases && !call.player.Owns(prize.Custom);
    return prize.Reward != RewardsTypes::Cosmetic || !OwnsSkin(call.player, prize.Custom, prize.Skin);
}

std::optional<BannerPrize> CurrentOffer(Call& call, const BannerRule& rule) {
    auto state = call.player.Private<BannerState>(StateKey(rule.id));
    if (call.now < state.hiddenUntil) return std::nullopt;
    // A stored offer can go stale, for example when the player has since got the skin elsewhere;
    // then a new one is drawn.
    if (state.offer && IsWorthOffering(call, *state.offer)) return state.offer;

    state.offer = Draw(call, rule);
    if (!state.offer) return std::nullopt;
    state.offer->Id = rule.id;
    state.offer->Priority = rule.priority;
    // Returning before the save means an unsuitable draw is not kept, and the next request draws
    // again.
    if (!IsWorthOffering(call, *state.offer)) return std::nullopt;
    call.player.SetPrivate(StateKey(rule.id), state);
    return state.offer;
}

protocol::BannerReply<std::vector<BannerPrize>> GetAdsBanner(Call& call) {
    std::vector<BannerPrize> offers;
    for (const BannerRule& rule : Rules(call)) {
        if (const auto offer = CurrentOffer(call, rule)) offers.push_back(*offer);
    }
    return {1, "", offers};
}

BannerPrize ReadBanner(const Argument& banner) {
    return {{banner["Id"].Int(0, LastBannerId), banner["Amount"].Int(0, INT32_MAX),
             banner["Reward"].Enum<RewardsTypes>(), banner["Custom"].TextOrEmpty()},
            banner["Skin"].TextOrEmpty(),
            banner["Priority"].Int(0, INT32_MAX)};
}

bool TryGrant(Player& player, const BannerPrize& prize) {
    // Must come before the switch: the removal of ads carries the Cosmetic reward and would
    // otherwise be granted as a skin.
    if (prize.Kind() == BannerRewards::RemoveAds) return TryGrantPaidPack(player, prize.Custom);
    switch (prize.Reward) {
        case RewardsTypes::Card: GrantItem(player, prize.Custom, prize.Amount); return true;
        case RewardsTypes::Cosmetic: GrantSkin(player, prize.Custom, prize.Skin); return true;
        case RewardsTypes::Gem: player.Earn(protocol::Currency::Gems, prize.Amount); return true;
        case RewardsTypes::Coin: player.Earn(protocol::Currency::Coins, prize.Amount); return true;
        default: return false;
    }
}

protocol::Paid<protocol::BannerReply<BannerPrize>> HandleBannerPrize(Call& call, const Argument& argument) {
    const BannerPrize prize = ReadBanner(argument["Result"]);
    const auto state = call.player.Private<BannerState>(StateKey(prize.Id));
    // An empty offer differs from every prize, so a claim with nothing stored is refused. The
    // comparison comes first, so nothing is granted on a mismatch.
    if (state.offer != prize || !TryGrant(call.player, prize)) return {{}, {0, "This prize is not on offer"}};

    const std::int64_t rest = Rules(call).at(prize.Id).restMinutes * Minute;
    // The new state has no offer. With restMinutes at 60, the banner stays away for an hour from
    // the claim.
    call.player.SetPrivate(StateKey(prize.Id), BannerState{.hiddenUntil = call.now + rest});
    return {{}, {1, "", prize}};
}

/// Hides a banner for a while. Its offer can still be claimed, and a rest is never cut short.
std::string UpdateCountDown(Call& call, const Argument& argument) {
    const std::string key = StateKey(argument["id"].Int(0, LastBannerId));
    const int minutes = argument["minutes"].Int(1, Week / Minute);
    auto state = call.player.Private<BannerState>(key);
    // With 30 minutes of rest left, a request for 10 changes nothing, while one for 60 extends it
    // to an hour from now.
    state.hiddenUntil = std::max(state.hiddenUntil, call.now + minutes * Minute);
    call.player.SetPrivate(key, state);
    return "ok";
}

const ServerFunction getAdsBanner{protocol::functions::GetAdsBanner, GetAdsBanner};
const ServerFunction handleBannerPrize{
    protocol::functions::HandleBannerPrize, HandleBannerPrize,
    R"({"Result": {"Id": 3, "Amount": 250, "Reward": "Coin", "Custom": "", "Skin": "", "Priority": 1}})"};
const ServerFunction updateCountDown{protocol::functions::UpdateCountDown, UpdateCountDown,
                                     R"({"id": 0, "minutes": 1440})"};

} // namespace
} // namespace nd::service
