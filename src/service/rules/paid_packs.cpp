/*
 * Gives a paid pack once to a player and records the parts of the supporter pack as debts, which
 * prize claims settle later.
 */
#include "service/rules/paid_packs.h"

#include "protocol/store_offers.h"
#include "service/frame/limits.h"
#include "service/rules/grants.h"
#include "service/rules/prize_claims.h"

namespace nd::service {
namespace {

void OweSupporterParts(Player& player) {
    using namespace protocol::SupporterPack;
    // Each part is a debt of its own, so the parts can be claimed one by one.
    Owe(player, {.kind = PrizeKind::Item, .id = StarCard});
    for (const Piece& piece : Uniform) Owe(player, {.kind = PrizeKind::Item, .id = piece.itemId});
    Owe(player, {PrizeKind::Gems, Gems});
    Owe(player, {PrizeKind::Coins, Coins});
}

} // namespace

bool IsPaidPack(std::string_view itemId) {
    using namespace protocol::ProductId;
    return itemId == FeaturedPack || itemId == SupporterPack || itemId == RemoveAds;
}

bool TryGrantPaidPack(Player& player, const std::string& itemId) {
    if (!player.Surroundings().options.honourPurchases) return false;
    // This follows the options check, so a refused purchase does not spend the single use.
    if (!TryUse(player, "paidPack/" + itemId, Period::Ever)) return true;
    GrantItem(player, itemId);
    if (itemId == protocol::ProductId::SupporterPack) OweSupporterParts(player);
    return true;
}

} // namespace nd::service
