#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

class DailyDealStore;
class IAPController;

/// The pop-up that offers the featured pack for real money.
class InterstitialController : public Component {
public:
    static constexpr const char* SceneName = "Interstitial";

    /// The rate is in percent.
    static void Show(std::string display, DateTime end, float discountRate);
    static void Close() { Scenes::Unload(SceneName); }

    void PurchaseProduct();
    /// The sign in front of a price's first digit, with any space behind it.
    [[nodiscard]] static std::string GetCurrency(std::string_view priceText);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Ref<IAPController> iapController;
    Ref<DailyDealStore> deal;

private:
    static inline std::string m_displayName;
    static inline const StartState m_displayNameAtStart{m_displayName};
    static inline DateTime m_endDate;
    static inline const StartState m_endDateAtStart{m_endDate};
    static inline float m_discount = 0;
    static inline const StartState m_discountAtStart{m_discount};

    bool m_initialized = false;
};

} // namespace QovGameLogic
