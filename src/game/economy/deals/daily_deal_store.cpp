/*
 * Fills and runs the tile of one deal. Initialize stores the offer and chooses which widgets show,
 * by the tile's deal type first and the offer's banner type second. A tap then goes to the free
 * card, the video gems or the offer's own handler. The first two write a preference once the
 * service has paid, and Update reads such preferences back to mark the tile as bought, besides
 * stepping the countdown. The deal type has to be set before Initialize, which reads it to lay out
 * the tile.
 */
#include "game/economy/deals/daily_deal_store.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/records.h"
#include "game/backend/web_service.h"
#include "game/competitions/daily_goals/daily_challenge_controller.h"
#include "game/data/game_settings.h"
#include "game/data/time/count_down_manager.h"
#include "game/economy/ads/advertising_controller.h"
#include "game/economy/purchases/prices.h"
#include "game/economy/purchases/purchase_steps.h"
#include "game/economy/store/store_tiles.h"
#include "game/kit/views/card_view.h"
#include "game/tricks/cards/card_model.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/sound/sound_manager.h"
#include "game/ui/status_bar/profile_view.h"
#include "platform/preferences.h"
#include "protocol/store_offers.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;

// The service always lists these two first.
constexpr int FreeIndex = 0, VideoIndex = 1;

// Widgets are optional, so a null node is simply passed over.
void Show(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

// Also switches the label on, as an earlier deal on the same tile may have hidden it.
void Write(Text* label, std::string text) {
    if (!label) return;
    label->SetText(std::move(text));
    label->node().SetActive(true);
}

} // namespace

// The day's timestamp is part of the key, so yesterday's marks stop matching without being
// deleted. Prefix "PURCHASED_", name "12" and index 0 give "PURCHASED_", the ticks, then "_12_0".
std::string DailyDealStore::DayMark(std::string_view prefix, std::string_view bundleName, int index) {
    return Format("{0}{1}_{2}_{3}", prefix, GameSettings::user->dailyTimestamp.Ticks(), bundleName, index);
}

void DailyDealStore::Initialize(Offer offer) {
    m_offer = std::move(offer);
    const bool free = m_flashDealType == FlashDealType::Free, video = m_flashDealType == FlashDealType::Ads;
    // The video type wins over the banner type, but a free deal can still be a card. A free card
    // deal therefore shows the free panel and the card together.
    const bool card = !video && m_offer.bannerType == protocol::RotateBanner::CardDeal;
    Show(m_freePanel, free);
    Show(m_adsPanel, video);
    Show(m_priceIconPanel, !free && !video);
    Show(m_gemImage, video);
    // A store's tile is given the next day's deal, of another kind perhaps, in place of the last: it shows only
    // what this deal has.
    if (m_card) m_card->node().SetActive(card);
    if (m_offerImage) m_offerImage->node().SetActive(!card && !video);
    // Only cards and video gems come in a number: a quantity of 5 reads "×5". Other deals hide the
    // label, which may still show the last deal's count.
    if (card || video) {
        Write(m_quantityText, Format("×{0}", LocalizedDigits(m_offer.quantity)));
    } else {
        Show(m_quantityText ? &m_quantityText->node() : nullptr, false);
    }

    // The video deal ends here: it has no price, and its gem image is already on.
    if (video) return SetDisplayName(Localized("Gems"));
    if (!free) SetPrice(m_offer.price, m_offer.discount);
    card ? ShowCard() : ShowPicture();
}

void DailyDealStore::ShowCard() {
    // An id that is not a number is looked up as 0.
    const CardPtr card = GameSettings::GetCardModel(ParseInt(m_offer.id).value_or(0));
    if (!card || !m_card) return;
    StoreTiles::ShowCard(*m_card, *card);
    // The tile's card is too small for its own nameplate to read: the tile writes the name under it at full size.
    SetDisplayName(m_card->title->GetText());
}

void DailyDealStore::ShowPicture() {
    SetDisplayName(m_offer.displayText);
    if (!m_offerImage) return;
    // The last deal's picture goes at once, and its answer, should it come after this one's, is let be.
    m_offerImage->sprite = {};
    // With no address the picture stays blank and nothing is asked of the service.
    if (m_offer.url.empty()) return;
    WebService::Instance()->GetSprite(
        m_offer.url, [deal = Ref{this}, url = m_offer.url](const WebService::SpriteResult& result) {
            // The tile may be gone, or hold another deal, by the time the answer comes. The Ref is
            // tested first, then the address it was asked for against the one the tile has now.
            if (deal && deal->m_offerImage && deal->m_offer.url == url && result.Succeeded())
                deal->m_offerImage->sprite = result.Data;
        });
}

void DailyDealStore::SetEndDate(DateTime endDate, bool fullFormattedtime) {
    m_countdown.SetEndDate(endDate);
    m_fullFormattedTime = fullFormattedtime;
}

void DailyDealStore::SetDisplayName(std::string displayName) {
    Write(m_displayText, std::move(displayName));
}

void DailyDealStore::SetPrice(int price, float discountRate) {
    Write(m_priceText, LocalizedDigits(price));
    // The full price is worked out as a float and rounded to the nearest whole number, since this
    // overload shows prices as integers.
    SetDiscount(LocalizedDigits(std::lround(FullPrice(static_cast<float>(price), discountRate))), discountRate);
}

void DailyDealStore::SetPrice(std::string priceString, float discountRate, float priceValue,
                              std::string_view currency) {
    // The price text is shown just as it was given. The number and the currency serve only to work
    // out the old price.
    Write(m_priceText, std::move(priceString));
    SetDiscount(FullPriceText(currency, priceValue, discountRate), discountRate);
}

// A deal with no discount hides the old price and the seal that a deal before it on the same tile may have shown.
void DailyDealStore::SetDiscount(std::string fullPrice, float rate) {
    if (rate > 0) {
        Write(m_fullPriceText, std::move(fullPrice));
    } else {
        Show(m_fullPriceText ? &m_fullPriceText->node() : nullptr, false);
    }
    if (m_discountText) StoreTiles::ShowSeal(*m_discountText, rate);
}

void DailyDealStore::OnClick() {
    if (m_flashDealType == FlashDealType::Free) return TakeFreeCard();
    if (m_flashDealType == FlashDealType::Ads) return TakeVideoGems();
    // Deals without a handler ignore the tap.
    if (m_offer.onClick) m_offer.onClick(m_offer.price);
}

void DailyDealStore::TakeFreeCard() const {
    // The reply may come after the tile has gone or changed its deal, so the callback holds a copy
    // of the id and not the tile.
    RequestGrant(protocol::functions::GrantTodaysFreeDeal, [id = m_offer.id](const protocol::GrantReply* reply) {
        if (!protocol::GrantReply::Paid(reply)) return AdvertisingController::ShowErrorMessage();
        DailyChallengeController::TaskCompletion({{"Daily_DailyDeal", 1}});
        AnalyticsController::CustomEvent("DailyDealStore", "tap free trick");
        if (const auto trickId = ParseInt(id)) GameSettings::AddCardToTrick(*trickId, 1);
        // Written only after a paid reply, so a failed request leaves the deal open. ShowBought
        // finds this mark only when the offer's bundleName equals its id and its itemIndex is 0.
        MarkForToday(DayMark("PURCHASED_", id, FreeIndex));
        SoundManager::instance()->PlaySound("getCard");
    });
}

int DailyDealStore::VideoGems() {
    return OfferedAmount("dealVideoGems");
}

void DailyDealStore::TakeVideoGems() const {
    // Built before the video starts, with a copy of the id, as the tile may not outlive the video.
    const auto onReply = [id = m_offer.id](const protocol::GrantReply* reply) {
        if (!protocol::GrantReply::Paid(reply)) return AdvertisingController::ShowErrorMessage();
        AnalyticsController::CustomEvent("DailyDealStore", "tap ad gem");
        MarkForToday(DayMark("PURCHASED_", id, VideoIndex));
        ProfileView::Refresh();
    };
    // The grant is requested from the video's callback, not on the tap, and the amount is read at
    // that moment.
    WatchVideo([onReply] {
        RequestGrant(protocol::functions::GiveCoinGem, {.currency = protocol::Currency::Gems, .quantity = VideoGems()},
                     onReply);
    });
}

void DailyDealStore::Update() {
    // Checked every frame, so the tile locks as soon as a purchase writes its mark, with no event
    // needed.
    if (boughtWarning) ShowBought();
    if (const std::optional<TimeSpan> left = m_countdown.Step(*this)) ShowTimeLeft(*left);
}

void DailyDealStore::ShowBought() {
    const bool isBundle = m_offer.bannerType == protocol::RotateBanner::BundleDeal;
    // A bundle is looked up by name alone and stays bought. Anything else is looked up by day,
    // name and place in the list, and opens again when the day's timestamp changes.
    const bool bought = Preferences::HasKey(isBundle ? BoughtMark(m_offer.bundleName)
                                                     : DayMark("PURCHASED_", m_offer.bundleName, m_offer.itemIndex));
    boughtWarning->SetActive(bought);
    // A tile that is given a boughtWarning must also have a Button on its own node.
    node().Get<Button>()->interactable = !bought;
}

void DailyDealStore::ShowTimeLeft(TimeSpan left) {
    // Exactly zero still counts as time left; the tile goes only once the time is below it.
    if (left < TimeSpan{}) return timeAlone ? node().SetActive(false) : node().Destroy();
    const std::string time =
        m_fullFormattedTime ? CountDownManager::FormatDateWithFullLetters(left) : CountDownManager::FormatDate(left);
    Write(countDownText, timeAlone ? time : Localized("end in") + " " + time);
}

} // namespace QovGameLogic
