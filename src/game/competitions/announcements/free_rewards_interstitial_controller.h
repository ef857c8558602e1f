#pragma once

#include "game/prelude.h"

namespace nd {
class Button;
}

namespace QovGameLogic {

/// The overlay with the one-time gift: gems and coins, or the event shirt.
class FreeRewardsInterstitialController : public Component {
public:
    static constexpr const char* SceneName = "ChristmasGiftInterstitial";
    /// As the service offers them.
    [[nodiscard]] static int GiftGems();
    [[nodiscard]] static int GiftCoins();
    static constexpr const char* ShirtId = "TShirt_Qov_Events";
    static constexpr const char* ShirtSkin = "H";

    static inline bool IsActive = false;
    static inline const StartState IsActiveAtStart{IsActive};

    /// `onClose` runs once a gift has been granted and revealed, and not when the player leaves without one.
    static void Show(Action onClose);

    void GrantGift();
    void GrantTShirt();
    void OnClose();
    void OnDestroy() override;

    Ref<Button> giftButton;

private:
    static void RequestCoins();
    static void RevealGift(int coins);
    static void RevealShirt();

    static inline Action m_onClose;
    static inline const StartState m_onCloseAtStart{m_onClose};

    bool m_running = false;
};

} // namespace QovGameLogic
