#pragma once

#include "game/prelude.h"

#include "game/backend/records.h"
#include "game/tricks/cards/card_model.h"
#include "protocol/store_offers.h"
#include "protocol/training_store.h"

namespace nd {
class ScrollView;
class Text;
} // namespace nd

namespace QovGameLogic {

class DailyDealStore;
class IAPController;
class InAppConsumableItem;

/// The store screen. Its bodies are split by concern: the packs and bags, the deals, and the coach's card.
class AppStoreMenu : public Component {
public:
    using RotateBanner = protocol::RotateBanner;
    using BoughtAction = std::function<void(const CatalogItem&)>;

    static constexpr const char* SceneName = "StoreMenu";
    /// The values of `SESSION`. Any other opens the store at its top.
    static constexpr unsigned GemsSession = 900, CoinsSession = 1280, SupporterSession = 600;
    /// The preference that keeps the day's deals.
    static constexpr const char* DealsKey = "BI";

    static inline bool OPENED = false;
    static inline const StartState OPENEDAtStart{OPENED};
    /// The section at which the store next opens.
    static inline unsigned SESSION = 0;
    static inline const StartState SESSIONAtStart{SESSION};

    /// The present time, in UTC as the ends are, for a bundle that names no end.
    [[nodiscard]] static DateTime GetEndTime(const RotateBanner& rotateBanner);

    void CloseStore();
    /// Buys the coach's card. No service offers one so far, so the scene shows none.
    void OnClickCoach();

    void Wake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    Ref<IAPController> iap;
    Ref<ScrollView> list;
    /// The parents of the tiles. Each lies in a section that is hidden while it has none.
    Ref<Node> featuredListContent, dealsListContent, trainingListContent, gemsListContent, coinsListContent;
    std::vector<Ref<DailyDealStore>> dealTiles;
    Ref<Node> supporterTile;
    Ref<Text> dailyDealCountdownText;
    /// Shown until the player has seen the results of a first challenge.
    Ref<Node> resultsBlocker;

    Ref<Text> coachTimeLeft;
    /// Counts down while it is set.
    std::optional<TimeSpan> coachTimeSpan;
    int _coachCost = 0;
    CardPtr _coachCardModel;

private:
    using StoreItems = std::vector<StoreItem>;

    void Settings();
    void LoadPacks(const char* store, void (AppStoreMenu::*show)(const StoreItems&));
    void ShowCoinPacks(const StoreItems& packs);
    void ShowGemPacks(const StoreItems& packs);
    void LoadingTrainingItems();
    void ShowTrainingItems(const protocol::TrainingStore* store);
    void CallShopLessons();
    void KeepFocus();
    static void ShowSection(const Node& content);

    void HandleRotatingBanner();
    void FillDealTiles(const std::vector<protocol::RotateBanner>& banners);
    static void ProcessBanner(DailyDealStore& tile, const RotateBanner& banner, int itemIndex);
    static void InitializeDealPack(const char* currency, const RotateBanner& banner, DailyDealStore& tile,
                                   BoughtAction callback);
    static void InitializeDealPack2(const RotateBanner& banner, DailyDealStore& tile, int itemIndex);
    static void InitializePackLink(const RotateBanner& banner, DailyDealStore& tile);
    /// Null after an error.
    void SpawnFeatureOffersBannners(const std::vector<protocol::RotateBanner>* banners);
    void StepDealsCountdown();
    /// Once the deals' day has ended: asks for the next, and renews the deals when it has begun.
    void FollowDay();
    void RenewDeals();

    void StepCoachCountdown();

    std::vector<Ref<InAppConsumableItem>> inapplist;
    /// When the deals end by the device's UTC clock, once the service has told the time left: the countdown follows the
    /// clock, which goes on while no frame is drawn.
    std::optional<DateTime> m_dealsEnd;
    /// The end of the game day whose deals the store shows.
    DateTime m_dealsDay;
    /// When the store last asked for the next day, by the real clock.
    std::optional<double> m_dayAskedAt;
    /// Kept in view while tiles arrive above it and the coach comes or goes, until the player scrolls.
    Ref<Node> m_focus;
    float m_focusedHeight = 0;
    Bounds2 m_focusedSight;
};

} // namespace QovGameLogic
