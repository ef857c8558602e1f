#pragma once

#include "base/record.h"
#include "protocol/rewards.h"

#include <optional>
#include <string>
#include <vector>

namespace nd::protocol {

/// What real money buys, besides the gem packs.
namespace ProductId {
constexpr const char* RemoveAds = "remove_ads_double_coins";
constexpr const char* FeaturedPack = "featured_pack_1";
constexpr const char* SupporterPack = "quelm_pack_supporter_varsko";
} // namespace ProductId

/// The supporter pack's parts, which the game asks for one by one.
namespace SupporterPack {
struct Piece {
    const char *itemId, *skin;
};
constexpr const char* StarCard = "196";
constexpr int Gems = 900;
constexpr int Coins = 10'000;
constexpr Piece Uniform[] = {{"TShirt_Qov", "1"}, {"QovSocks", "4"}, {"Shorts_Qov", "Y"}};
} // namespace SupporterPack

/// One daily deal or featured offer.
struct RotateBanner {
    static constexpr int BundleDeal = 0, PackLink = 2, CardDeal = 4;

    int Type = BundleDeal;
    std::string Catalog;
    /// A catalog item's id.
    std::string BundleName;
    /// A name with "free" in it marks a deal that costs nothing.
    std::string StoreName;
    bool IsFeatured = false;
    /// When the service takes the offer out of its rotation, if that is before the bundle's own "End_Date".
    std::optional<DateTime> EndDate;
    ND_FIELDS(Type, Catalog, BundleName, StoreName, IsFeatured, EndDate)
};

struct BasePrize {
    int Id = 0;
    int Amount = 0;
    RewardsTypes Reward = RewardsTypes::Card;
    /// A card, a cosmetic or a real-money product, by the kind of prize.
    std::string Custom;
    ND_FIELDS(Id, Amount, Reward, Custom)
    bool operator==(const BasePrize&) const = default;
};

/// The values of a banner's `Id`, which decides its trigger and its look.
ND_ENUM(BannerRewards, RemoveAds, BradingItem, Customize, QovGift);

struct BannerPrize : BasePrize {
    std::string Skin;
    /// Of the triggered banners, the highest shows.
    int Priority = 0;
    ND_FIELDS_AFTER(BasePrize, Skin, Priority)
    bool operator==(const BannerPrize&) const = default;

    [[nodiscard]] BannerRewards Kind() const { return static_cast<BannerRewards>(Id); }
};

/// The reply of "GetAdsBanner" (a list) and of "HandleBannerPrize" (one banner).
template <class T>
struct BannerReply {
    /// 1 done, 0 refused.
    int Status = 0;
    std::string StatusMessage;
    std::optional<T> Result;
    ND_FIELDS(Status, StatusMessage, Result)
};

/// A bag that the store sells for gems.
struct TrainingOffer {
    /// A text key.
    std::string name;
    int cost = 0;
    /// The bag's id.
    std::string type;
    ND_FIELDS(name, cost, type)
};

/// The one kind of bag that a video pays for, once a day.
constexpr const char* VideoTrainingType = "bronze";
/// The ItemClass of the daily chest's coin prizes.
constexpr const char* ChestCoinsClass = "daily";

} // namespace nd::protocol
