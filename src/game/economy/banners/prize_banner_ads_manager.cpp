/*
 * Asks the service for the list of prize banners and for the grant of one that has been paid for.
 * Both replies pass the same check, but a failed list is dropped in silence while a failed grant
 * is reported to the caller.
 */
#include "game/economy/banners/prize_banner_ads_manager.h"

#include "game/backend/backend_controller.h"
#include "game/economy/purchases/purchase_steps.h"
#include "protocol/store_offers.h"

namespace QovGameLogic {
namespace {

template <class T>
std::optional<T> ResultOf(const protocol::BannerReply<T>* reply) {
    // No reply, or a status other than 1, gives nothing. A status of 1 can still carry no result.
    return reply && reply->Status == 1 ? reply->Result : std::nullopt;
}

} // namespace

void PrizeBannerAdsManager::GetBanner(std::function<void(const std::vector<BannerPrize>&)> callback) {
    BackendController::Call(protocol::functions::GetAdsBanner,
                            [callback](const protocol::BannerReply<std::vector<BannerPrize>>* reply) {
                                if (const auto banners = ResultOf<std::vector<BannerPrize>>(reply)) callback(*banners);
                            });
}

void PrizeBannerAdsManager::HandleBannerPrize(const BannerPrize& prize, std::function<void(bool)> callback) {
    RequestGrant(protocol::functions::HandleBannerPrize, {.Result = prize},
                 [callback](const protocol::Paid<protocol::BannerReply<BannerPrize>>* reply) {
                     // The flag means error, so a granted prize calls back with false, and a reply
                     // without a result with true.
                     callback(!ResultOf<BannerPrize>(reply));
                 });
}

} // namespace QovGameLogic
