/*
 * Opens the store and fills its lists as the replies come in. Once the start data is there,
 * Settings asks for the time left in the day, and the answer starts two chains. One loads the coin
 * packs, then the gem packs, then sets up purchases; the other loads the trainings, then the
 * lessons, the day's deals and the featured offers. Update steps the countdowns, and LateUpdate
 * refreshes the pack tiles and keeps `m_focus` in sight.
 */
#include "game/economy/store/app_store_menu.h"

#include <algorithm>

#include "base/wall_clock.h"
#include "engine/ui/scroll_view.h"
#include "game/app/edition/app_events_controller.h"
#include "game/app/start_up/mock_data.h"
#include "game/backend/backend_controller.h"
#include "game/backend/records.h"
#include "game/backend/server_clock.h"
#include "game/data/game_settings.h"
#include "game/data/time/count_down_manager.h"
#include "game/economy/ads/advertising_controller.h"
#include "game/economy/deals/bundles.h"
#include "game/economy/purchases/iap_controller.h"
#include "game/economy/purchases/purchase_steps.h"
#include "game/economy/store/in_app_consumable_item.h"
#include "game/economy/store/intense_training_consumable_item.h"
#include "game/economy/store/store_tiles.h"
#include "game/kit/views/windows_give_way.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/status_bar/profile_view.h"
#include "platform/purchases/purchase_service.h"
#include "protocol/store_offers.h"

namespace QovGameLogic {
namespace {

using namespace protocol::Currency;

constexpr const char *CoinsStore = "coins", *GemsStore = "gems";

void Fill(InAppConsumableItem& tile, const CatalogItem& pack, const char* store, int quantity, CurrencyType currency,
          IAPController* iap, int cost) {
    tile.catalog = protocol::CatalogName;
    tile.store = store;
    tile.SetData(pack.ItemId, Bundles::NameOf(pack), quantity, currency, iap, cost);
}

int AmountIn(const CatalogItem& pack, const char* currency) {
    return pack.Bundle ? protocol::AmountOf(pack.Bundle->BundledVirtualCurrencies, currency) : 0;
}

} // namespace

void AppStoreMenu::Wake() {
    OPENED = true;
    ProfileView::ToggleStore(false);
    if (MockData::alreadyLoaded) {
        Settings();
    } else {
        StartRoutine(MockData::SetMockData(Bind(this, &AppStoreMenu::Settings)));
    }
}

void AppStoreMenu::CloseStore() {
    Scenes::Unload(SceneName);
}

// Undoes what Wake did, here rather than in CloseStore, so that it also happens when the scene
// goes some other way.
void AppStoreMenu::OnDestroy() {
    ProfileView::ToggleStore(true);
    OPENED = false;
}

void AppStoreMenu::Settings() {
    AnalyticsController::CustomEvent("Tap", "Store");
    iap->AddProduct(protocol::ProductId::FeaturedPack, ProductType::Consumable);
    iap->AddProduct(protocol::ProductId::SupporterPack, ProductType::Consumable);
    // The lesson that lifts the lock follows the first bag's, and the offline edition has no bags to open: its store
    // would stay locked for good.
    resultsBlocker->SetActive(!AppEventsController::OfflineMode() &&
                              !TutorialManager::IsTutorialAlreadyPlayed("TutorialChallengeResults"));

    // Taken and set back to 0 in one step, so a request serves one opening: after GemsSession, the
    // next plain opening has no focus and starts at the top.
    const unsigned session = std::exchange(SESSION, 0);
    if (session == GemsSession) m_focus = gemsListContent;
    if (session == CoinsSession) m_focus = coinsListContent;
    if (session == SupporterSession) m_focus = supporterTile;

    const auto load = [this](const CountDownManager::CountDownInfo& day) {
        // Counted from the device's own clock, so a clock that is an hour off still gives the
        // right time left: this sum and the later subtraction carry the same error.
        m_dealsEnd = WallClock::UtcNow() + day.Diff;
        m_dealsDay = GameSettings::user->dailyTimestamp;
        LoadPacks(CoinsStore, &AppStoreMenu::ShowCoinPacks);
        LoadingTrainingItems();
    };
    ServerClock::GetTimeDiff(Guard(this, load), GameSettings::user->dailyTimestamp);
}

// Without packs `show` is not called. As ShowCoinPacks is what asks for the gem packs, a failed
// coin list ends that chain too.
void AppStoreMenu::LoadPacks(const char* store, void (AppStoreMenu::*show)(const StoreItems&)) {
    const auto onLoaded = [this, show](const auto& packs) {
        if (packs) (this->*show)(*packs);
    };
    BackendController::LoadStore(store, protocol::CatalogName, Guard(this, onLoaded), true);
}

void AppStoreMenu::ShowCoinPacks(const StoreItems& packs) {
    // `index` moves on only when a tile is made, so a pack that is not found leaves no gap: of
    // three offers with the second unknown, the tiles get 0 and 1.
    for (int index = 0; const StoreItem& offer : packs) {
        const std::optional<CatalogItem> pack = Bundles::Find(offer.ItemId);
        if (!pack) continue;
        InAppConsumableItem& tile = StoreTiles::CoinPack(*coinsListContent, index++);
        Fill(tile, *pack, CoinsStore, AmountIn(*pack, Coins), CurrencyType::hardCurrency, iap,
             protocol::AmountOf(offer.VirtualCurrencyPrices, Gems));
        inapplist.push_back(tile);
    }
    ShowSection(*coinsListContent);
    if (!AppEventsController::DisableMonetization()) LoadPacks(GemsStore, &AppStoreMenu::ShowGemPacks);
}

void AppStoreMenu::ShowGemPacks(const StoreItems& packs) {
    for (int index = 0; const StoreItem& offer : packs) {
        const std::optional<CatalogItem> pack = Bundles::Find(offer.ItemId);
        if (!pack) continue;
        iap->AddProduct(offer.ItemId, ProductType::Consumable);
        InAppConsumableItem& tile = StoreTiles::GemPack(*gemsListContent, index++, &offer == &packs.back());
        tile.hcEarned = AmountIn(*pack, Gems);
        Fill(tile, *pack, GemsStore, tile.hcEarned, CurrencyType::realTransaction, iap, 1);
        inapplist.push_back(tile);
    }
    ShowSection(*gemsListContent);
    iap->AddProduct(protocol::ProductId::RemoveAds, ProductType::NonConsumable);
    // Comes last, after Settings, the loop and the line above have added their products.
    iap->StartSetup({}, {});
}

void AppStoreMenu::LoadingTrainingItems() {
    if (AppEventsController::OfflineMode()) return;
    RequestGrant(protocol::functions::LoadTrainingAppStore, Bind(this, &AppStoreMenu::ShowTrainingItems));
}

// The lessons, the deals and the featured offers start from here, so an opening that gets no
// training list starts none of them.
void AppStoreMenu::ShowTrainingItems(const protocol::TrainingStore* store) {
    if (!store) return AdvertisingController::ShowErrorMessage();

    // Buying the coach's card loads the trainings again, and without this their tiles would stand
    // twice.
    trainingListContent->DestroyChildren();
    for (int index = 0; const protocol::TrainingOffer& offer : store->intenseTrainings) {
        StoreTiles::Training(*trainingListContent, index++, offer.type)
            .SetData("intenseTraining", offer.type, Localized(offer.name), offer.cost);
    }
    ShowSection(*trainingListContent);
    CallShopLessons();
    HandleRotatingBanner();
    BackendController::Call(protocol::functions::GetFeaturedPack,
                            Bind(this, &AppStoreMenu::SpawnFeatureOffersBannners));
}

// Lesson 1 is given this method as its follow-up, so the second pass finds it played and goes on
// to lesson 2, which leads to 3.
void AppStoreMenu::CallShopLessons() {
    if (!TutorialManager::IsTutorialAlreadyPlayed("TutorialChallengeResults") ||
        TutorialManager::IsTutorialAlreadyPlayed("Shop Tutorial 2"))
        return;
    // All three in one visit, since the next launch forgets them unless the last was played.
    if (!TutorialManager::IsTutorialAlreadyPlayed("Shop Tutorial 1")) {
        return TutorialManager::CallTutorial(this, "Shop Tutorial 1", {}, true, true,
                                             Bind(this, &AppStoreMenu::CallShopLessons));
    }
    // Replaces the section that `SESSION` may have asked for, so the trainings stay in view for
    // the lesson.
    m_focus = trainingListContent;
    TutorialManager::CallTutorial(this, "Shop Tutorial 2", {}, true, true,
                                  Guard(this, [this] { TutorialManager::CallTutorial(this, "Shop Tutorial 3"); }));
}

void AppStoreMenu::ShowSection(const Node& content) {
    // The tiles stand in a slot that draws them larger on a wider screen, and the slot in the section.
    content.Parent()->Parent()->SetActive(true);
}

void AppStoreMenu::Update() {
    StepCoachCountdown();
    StepDealsCountdown();
}

void AppStoreMenu::LateUpdate() {
    for (InAppConsumableItem* tile : inapplist) tile->UpdateInfo();
    // Empty once its pack is bought or gone, it would leave the list's gap twice over under the title. Each offer
    // stands in a slot of its own, which stays behind when the offer hides or goes.
    featuredListContent->SetActive(!StoreTiles::WideRooms(*featuredListContent).empty());
    KeepFocus();
}

void AppStoreMenu::KeepFocus() {
    // A list in motion drops the focus for good, or the next tile to arrive would pull the player
    // back.
    if (list->IsMoving()) m_focus = nullptr;
    // A hidden focus is kept but not followed, and the height is not recorded until its section
    // shows.
    if (!m_focus || !m_focus->IsActiveInHierarchy()) return;
    const float height = list->content->Size().y;
    const Bounds2 sight = kit::InSightBetweenStrips(list->node());
    const bool sightMoved = glm::any(glm::notEqual(sight.min, m_focusedSight.min)) ||
                            glm::any(glm::notEqual(sight.max, m_focusedSight.max));
    m_focusedSight = sight;
    // The exchange must stand left of the `||`, where it runs on each pass and records the height.
    // If the list grows from 2000 to 2300, this frame scrolls and the next, finding 2300 again,
    // does not.
    if (std::exchange(m_focusedHeight, height) != height || sightMoved) kit::ScrollClearOfStrips(*list, *m_focus);
}

} // namespace QovGameLogic
