/*
 * Fills the tiles of the day's deals and of the featured offers, and renews both when the game day
 * ends. The day's list is kept in the preferences and read from there before the service is asked;
 * each banner then goes to the fill method for its type. StepDealsCountdown runs from Update, and
 * at zero FollowDay asks for the next day until `dailyTimestamp` changes. RenewDeals then starts
 * over with the new day's time left.
 */
#include "game/economy/store/app_store_menu.h"

#include "base/wall_clock.h"
#include "engine/ui/text.h"
#include "game/app/edition/app_events_controller.h"
#include "game/backend/backend_controller.h"
#include "game/backend/records.h"
#include "game/backend/server_clock.h"
#include "game/competitions/daily_goals/daily_reset.h"
#include "game/data/game_settings.h"
#include "game/data/time/count_down_manager.h"
#include "game/economy/deals/bundles.h"
#include "game/economy/deals/daily_deal_store.h"
#include "game/economy/offers/featured_pack_store.h"
#include "game/economy/purchases/purchase_steps.h"
#include "game/economy/purchases/store_alerts.h"
#include "game/economy/store/in_app_consumable_item.h"
#include "game/economy/store/store_tiles.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "platform/preferences.h"
#include "protocol/store_offers.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;
using protocol::RotateBanner;

constexpr int CardPrice = 1000;
/// Between asks for the next day while the deals' countdown stands at nothing.
constexpr double DayAskSeconds = 5;

// A list that cannot be read counts as empty, which hides the deal tiles instead of failing.
std::vector<RotateBanner> ReadBanners(const Json& list) {
    return TryFromJson<std::vector<RotateBanner>>(list).value_or(std::vector<RotateBanner>{});
}

bool IsFree(const RotateBanner& banner) {
    return Contains(banner.StoreName, "free");
}

/// A tile that cannot say that it was bought goes away.
void Retire(DailyDealStore* tile) {
    if (tile && !tile->boughtWarning) tile->SetActive(false);
}

} // namespace

// The earlier of two ends counts: a bundle that ends in 5 days under a banner that ends in 3 gives
// 3. Without a readable end in the bundle the present time stands in, so a later banner end
// changes nothing.
DateTime AppStoreMenu::GetEndTime(const RotateBanner& rotateBanner) {
    const std::optional<CatalogItem> bundle = Bundles::Find(rotateBanner.BundleName);
    const Json data = bundle ? Json::TryParse(bundle->CustomData).value_or(Json()) : Json();
    const DateTime end = DateTime::Parse(data["End_Date"].AsString()).value_or(WallClock::UtcNow());
    return std::min(end, rotateBanner.EndDate.value_or(end));
}

void AppStoreMenu::HandleRotatingBanner() {
    // A kept list is used without asking, so RenewDeals gets new deals only once this key has been
    // cleared.
    if (const std::optional<Json> kept = Json::TryParse(Preferences::GetString(DealsKey)))
        return FillDealTiles(ReadBanners(*kept));
    BackendController::Call(protocol::functions::GetCorrectBanner,
                            Guard(this, [this](const std::vector<RotateBanner>* deals) {
                                if (!deals) return;
                                Preferences::SetString(DealsKey, ToJson(*deals).Dump());
                                CountDownManager::AddToRemove(DealsKey);
                                Preferences::Save();
                                FillDealTiles(*deals);
                            }));
}

void AppStoreMenu::FillDealTiles(const std::vector<RotateBanner>& banners) {
    // Goes by tiles, not banners: with three tiles, two banners leave the third hidden, and a
    // fourth banner would not be shown.
    for (int index = 0; index < std::ssize(dealTiles); ++index) {
        // A tile that the day's list leaves out, or whose deal is not to be found, shows nothing of the day before.
        if (index >= std::ssize(banners)) {
            dealTiles[index]->SetActive(false);
        } else {
            ProcessBanner(*dealTiles[index], banners[index], index);
        }
    }
    if (!banners.empty()) ShowSection(*dealsListContent);
}

void AppStoreMenu::ProcessBanner(DailyDealStore& tile, const RotateBanner& banner, int itemIndex) {
    switch (banner.Type) {
        case RotateBanner::CardDeal: return InitializeDealPack2(banner, tile, itemIndex);
        case RotateBanner::PackLink: return InitializePackLink(banner, tile);
        case RotateBanner::BundleDeal:
            return InitializeDealPack(protocol::Currency::Coins, banner, tile, [itemIndex](const CatalogItem& bundle) {
                // The place goes into the mark along with the bundle, since one list may hold the
                // same bundle twice.
                MarkForToday(DailyDealStore::DayMark("F", bundle.ItemId, itemIndex));
            });
    }
}

void AppStoreMenu::InitializeDealPack(const char* currency, const RotateBanner& banner, DailyDealStore& tile,
                                      BoughtAction callback) {
    const std::optional<CatalogItem> found = Bundles::Find(banner.BundleName);
    if (!found) return tile.SetActive(false);
    const CatalogItem& bundle = *found;
    const CurrencyPurchase purchase{banner.BundleName, banner.Catalog, banner.StoreName, currency,
                                    protocol::AmountOf(bundle.VirtualCurrencyPrices, currency)};
    // Runs after this method has returned, so it holds copies of the bundle and the callback, and
    // the tile by Ref. The mark is saved before the contents are handed over.
    const auto onBought = [bundle, callback, shown = Ref{&tile}] {
        Preferences::SetInt(DailyDealStore::BoughtMark(bundle.ItemId), 1);
        Preferences::Save();
        Retire(shown);
        Bundles::Receive(bundle);
        StoreAlerts::NicePack();
        if (callback) callback(bundle);
    };
    // A bundle tagged as a pack keeps the face its tile already has; only its visibility is
    // settled below.
    if (!bundle.HasTag(protocol::ItemTag::Pack)) {
        tile.Initialize({.displayText = Bundles::NameOf(bundle),
                         .price = IsFree(banner) ? 0 : purchase.price,
                         .discount = IsFree(banner) ? 0 : Bundles::GetDiscount(bundle),
                         .url = bundle.ItemImageUrl,
                         .onClick = [purchase, onBought](int) { BuyWithCurrency(purchase, onBought); },
                         .bundleName = bundle.ItemId});
    }
    // A tile that cannot say so is hidden once its bundle has been bought, also when the store is
    // filled again.
    tile.SetActive(tile.boughtWarning || !Preferences::HasKey(DailyDealStore::BoughtMark(bundle.ItemId)));
}

void AppStoreMenu::InitializeDealPack2(const RotateBanner& banner, DailyDealStore& tile, int itemIndex) {
    const auto onBought = [id = banner.BundleName, itemIndex, shown = Ref{&tile}] {
        AnalyticsController::CustomEvent("DailyDealStore", "tap buy trick");
        Retire(shown);
        // The banner's name doubles as the trick's number: 12 adds one copy to trick 12, and a
        // name that is no number adds no card.
        if (const auto trickId = ParseInt(id)) GameSettings::AddCardToTrick(*trickId, 1);
        StoreAlerts::NicePack();
        MarkForToday(DailyDealStore::DayMark("PURCHASED_", id, itemIndex));
    };
    const auto buy = [banner, onBought](int price) {
        BuyWithCurrency({banner.BundleName, banner.Catalog, banner.StoreName, protocol::Currency::Coins, price},
                        onBought);
    };
    // A free banner costs 0 and any other 1000; the quantity is 1 unless the banner is free and
    // its name contains "gem".
    tile.Initialize({.price = IsFree(banner) ? 0 : CardPrice,
                     .bannerType = banner.Type,
                     .onClick = buy,
                     .bundleName = banner.BundleName,
                     .itemIndex = itemIndex,
                     .quantity = IsFree(banner) && Contains(banner.BundleName, "gem") ? DailyDealStore::VideoGems() : 1,
                     .id = banner.BundleName});
    tile.SetActive(true);
}

void AppStoreMenu::InitializePackLink(const RotateBanner& banner, DailyDealStore& tile) {
    const std::optional<CatalogItem> link = Bundles::Find(banner.BundleName);
    if (!link || !link->Bundle || link->Bundle->BundledItems.empty()) return tile.SetActive(false);
    // The deal borrows from a pack tile already in the store: its price text and its click. If
    // none with that key is active now, the deal is hidden.
    for (InAppConsumableItem* pack : Instances<InAppConsumableItem>::Active()) {
        if (pack->key != link->Bundle->BundledItems.front()) continue;
        tile.Initialize({.displayText = Bundles::NameOf(*link),
                         .price = ParseInt(pack->cost->GetText()).value_or(0),
                         .discount = Bundles::GetDiscount(*link),
                         .url = link->ItemImageUrl,
                         .bannerType = banner.Type,
                         .onClick = Guard(pack, [pack](int) { pack->onClicButton(); }),
                         .bundleName = link->ItemId});
        return tile.SetActive(true);
    }
    tile.SetActive(false);
}

void AppStoreMenu::SpawnFeatureOffersBannners(const std::vector<RotateBanner>* banners) {
    // Cleared before the reply is looked at, so the old offers go even after an error.
    featuredListContent->DestroyChildren();
    for (const RotateBanner& banner : banners ? *banners : std::vector<RotateBanner>{}) {
        if (banner.Type != RotateBanner::BundleDeal) {
            // Each new tile goes to the front, so the list shows the banners in reverse: A, B, C
            // stand as C, B, A.
            StoreTiles::FeaturedPack(*featuredListContent).node().MoveToFirst();
        } else if (const std::optional<CatalogItem> bundle = Bundles::Find(banner.BundleName)) {
            DailyDealStore& tile = StoreTiles::FeaturedBundle(*featuredListContent, *bundle);
            tile.node().MoveToFirst();
            tile.SetEndDate(GetEndTime(banner), true);
            InitializeDealPack(protocol::Currency::Gems, banner, tile, {});
        }
    }
}

void AppStoreMenu::StepDealsCountdown() {
    if (!m_dealsEnd) return;
    const TimeSpan left = std::max(TimeSpan{}, *m_dealsEnd - WallClock::UtcNow());
    dailyDealCountdownText->SetText(Localized("end in") + " " + CountDownManager::FormatDateWithLetters(left));
    if (left <= TimeSpan{}) FollowDay();
}

void AppStoreMenu::FollowDay() {
    // The offline edition sells no deals, and its day ends whenever it is asked.
    if (AppEventsController::OfflineMode()) return;
    // Comes before the wait below, so a day that has changed renews the deals at once, whoever
    // asked for it.
    if (GameSettings::user->dailyTimestamp != m_dealsDay) return RenewDeals();
    // The reset itself waits for the service's clock to pass the day's end, which the frames' count may reach first.
    if (m_dayAskedAt && Time::RealNow() < *m_dayAskedAt + DayAskSeconds) return;
    // The first ask goes out at once; after one at 100 seconds, the next waits until 105.
    m_dayAskedAt = Time::RealNow();
    RunDailyResetIfDue();
}

void AppStoreMenu::RenewDeals() {
    // Without this the next end would look like a day already begun, and the deals would be
    // renewed too early.
    m_dealsDay = GameSettings::user->dailyTimestamp;
    m_dayAskedAt.reset();
    // Stops the countdown until the new time left arrives; the old end would hold it at zero and
    // keep FollowDay asking.
    m_dealsEnd.reset();
    const auto renew = [this](const CountDownManager::CountDownInfo& day) {
        m_dealsEnd = WallClock::UtcNow() + day.Diff;
        HandleRotatingBanner();
        BackendController::Call(protocol::functions::GetFeaturedPack,
                                Bind(this, &AppStoreMenu::SpawnFeatureOffersBannners));
    };
    ServerClock::GetTimeDiff(Guard(this, renew), m_dealsDay);
}

} // namespace QovGameLogic
