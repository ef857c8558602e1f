#pragma once

#include "game/prelude.h"

#include "game/economy/deals/offer_countdown.h"
#include "protocol/store_offers.h"

namespace nd {
class Image;
class Text;
} // namespace nd

namespace QovGameLogic {

namespace kit {
class CardView;
}

/// `SC` and `HC` behave as `Default`.
enum class FlashDealType { Default, Free, Ads, SC, HC };

/// The tile of one deal: in the store, as the menu's featured offer, and in that offer's pop-up. It takes itself away
/// when its time is up. Every widget is optional.
class DailyDealStore : public Component {
public:
    struct Offer {
        std::string displayText;
        int price = 0;
        /// In percent.
        float discount = 0;
        /// The address of its picture.
        std::string url;
        int bannerType = protocol::RotateBanner::BundleDeal;
        /// Gets the price. The free tile and the video tile have actions of their own.
        std::function<void(int)> onClick;
        std::string bundleName;
        /// Its place in the day's list, for a deal that can be had once a day.
        int itemIndex = -1;
        int quantity = 0;
        /// A trick's id, for a card deal.
        std::string id;
    };

    /// What the video deal gives, as the service offers it.
    [[nodiscard]] static int VideoGems();

    /// The preference that marks a deal as taken today.
    [[nodiscard]] static std::string DayMark(std::string_view prefix, std::string_view bundleName, int index);
    /// The preference that marks an item as bought for good.
    [[nodiscard]] static std::string BoughtMark(const std::string& itemId) { return "PURCHASED_" + itemId; }

    void Initialize(Offer offer);
    void SetEndDate(DateTime endDate, bool fullFormattedtime);
    /// Counts down from this, asking the service nothing.
    void SetTimeLeft(TimeSpan left, bool fullFormattedtime) {
        m_countdown.SetTimeLeft(left);
        m_fullFormattedTime = fullFormattedtime;
    }
    void SetDisplayName(std::string displayName);
    void SetPrice(int price, float discountRate);
    /// For real money.
    void SetPrice(std::string priceString, float discountRate, float priceValue, std::string_view currency);
    void SetActive(bool active) { node().SetActive(active); }
    void OnClick();

    void Update() override;

    FlashDealType m_flashDealType = FlashDealType::Default;
    Ref<Text> m_displayText, m_priceText, m_fullPriceText, m_quantityText, countDownText;
    /// The menu's own button, which shows the time left alone as the side buttons do, without "Ends in", and is hidden
    /// rather than destroyed when the offer ends: the menu keeps it for the next offer.
    bool timeAlone = false;
    /// Its text is a format for the rate, and its parent is the badge.
    Ref<Text> m_discountText;
    Ref<Image> m_offerImage;
    Ref<kit::CardView> m_card;
    Ref<Node> m_priceIconPanel, m_freePanel, m_adsPanel, m_gemImage;
    Ref<Node> boughtWarning;

private:
    void ShowCard();
    void ShowPicture();
    void SetDiscount(std::string fullPrice, float rate);
    void ShowBought();
    void ShowTimeLeft(TimeSpan left);
    void TakeFreeCard() const;
    void TakeVideoGems() const;

    Offer m_offer;
    OfferCountdown m_countdown;
    bool m_fullFormattedTime = true;
};

} // namespace QovGameLogic
