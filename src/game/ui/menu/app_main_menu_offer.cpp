/*
 * Asks the backend for the featured pack and puts the chosen offer on the menu's button, with a
 * name and a countdown. HandleBannerAndButtonVisibility takes the reply and stores the deal in
 * m_featuredDeal, which OfferFeaturedDeal reads, so the interstitial has nothing to show until a
 * usable reply has come.
 */
#include "base/wall_clock.h"
#include "game/app/edition/app_events_controller.h"
#include "game/backend/backend_controller.h"
#include "game/backend/records.h"
#include "game/data/constants.h"
#include "game/data/game_settings.h"
#include "game/economy/deals/bundles.h"
#include "game/economy/offers/featured_pack_store.h"
#include "game/economy/offers/interstitial_controller.h"
#include "game/economy/store/app_store_menu.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/menu/app_main_menu.h"
#include "platform/preferences.h"
#include "protocol/store_offers.h"

#include <algorithm>
#include "game/economy/deals/daily_deal_store.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;
using protocol::RotateBanner;

/// Once for each bundle.
bool ShouldOfferOnce(const CatalogItem& bundle) {
    // The item's id is part of the key, so a bundle with another id gets a showing of its own.
    const std::string shownKey = "Feature_" + bundle.ItemId;
    if (Preferences::GetInt(shownKey) != 0 || GameSettings::user->level() < Constants::FEATURE_OFFER_LEVEL ||
        AppMainMenu::IS_TUTORIAL || FeaturedPackStore::AlreadyBought())
        return false;
    // Written only once every check has passed: a player below the level or in the tutorial keeps
    // the one showing for a later visit.
    Preferences::SetInt(shownKey, 1);
    return true;
}

} // namespace

void AppMainMenu::GetFeaturedOffers() {
    if (AppEventsController::OfflineMode() || AppEventsController::DisableMonetization()) return;
    // Without the input lock: the menu is in use by now, and the lock would swallow a tap.
    BackendController::Call(protocol::functions::GetFeaturedPack,
                            Bind(this, &AppMainMenu::HandleBannerAndButtonVisibility), false);
}

void AppMainMenu::HandleBannerAndButtonVisibility(const std::vector<RotateBanner>* offers) {
    if (!offers || offers->empty() || !featuredOfferButton) return;
    // The first marked offer wins, else the first in the list: of three with only the second
    // marked, the second is taken.
    const auto marked = std::ranges::find_if(*offers, &RotateBanner::IsFeatured);
    const RotateBanner& featured = marked == offers->end() ? offers->front() : *marked;
    const std::optional<CatalogItem> bundle = Bundles::Find(featured.BundleName);
    if (!bundle) return;

    const DateTime end = AppStoreMenu::GetEndTime(featured);
    // Must come before OfferFeaturedDeal, which reads the deal from this member.
    m_featuredDeal = FeaturedDeal{bundle->ItemId, end, Bundles::GetDiscount(*bundle)};
    if (ShouldOfferOnce(*bundle)) OfferFeaturedDeal();
    featuredOfferButton->SetActive(true);
    featuredOfferButton->SetDisplayName(Bundles::NameOf(*bundle));
    // From the device's UTC clock, which the end is set by: asking the service the time would hold the menu's touches.
    featuredOfferButton->SetTimeLeft(end - WallClock::UtcNow(), false);
    // Holds a copy of the bundle, as the local one is gone when the language changes.
    LocalizationManager::OnLanguageChanged().Add(this, [this, shown = *bundle] {
        if (featuredOfferButton) featuredOfferButton->SetDisplayName(Bundles::NameOf(shown));
    });
}

bool AppMainMenu::OfferFeaturedDeal() const {
    // Looks the bundle up again by the stored id, and gives false when there is no deal or the
    // catalogue no longer has it.
    const std::optional<CatalogItem> bundle = m_featuredDeal ? Bundles::Find(m_featuredDeal->bundle) : std::nullopt;
    if (!bundle) return false;
    InterstitialController::Show(Bundles::NameOf(*bundle), m_featuredDeal->end, m_featuredDeal->discount);
    return true;
}

void AppMainMenu::CallStoreSession(unsigned session) {
    AppStoreMenu::SESSION = session;
}

} // namespace QovGameLogic
