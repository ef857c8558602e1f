#include "game/ui/alerts/alert_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/kit/kit.h"

namespace QovGameLogic {
namespace {

SpritePtr PictureOf(AlertCurrency currency) {
    switch (currency) {
        case AlertCurrency::None: return nullptr;
        case AlertCurrency::Coins: return kit::CoinSprite();
        case AlertCurrency::Gems: return kit::GemSprite();
        case AlertCurrency::Refused: return kit::MarkSprite(kit::Mark::Miss);
    }
    return nullptr;
}

} // namespace

void AlertView::Show(const std::string& titleText, const std::string& messageText, bool asksYesOrNo,
                     AlertCurrency currency) {
    title->SetText(titleText);
    message->SetText(messageText);
    ok->node().SetActive(!asksYesOrNo);
    yes->node().SetActive(asksYesOrNo);
    no->node().SetActive(asksYesOrNo);
    currencyPicture->node().SetActive(currency != AlertCurrency::None);
    if (currency != AlertCurrency::None) currencyPicture->sprite = PictureOf(currency);
}

void AlertView::Dismiss() {
    Button& answer = no->node().IsActiveInHierarchy() ? *no : *ok;
    answer.Click();
}

} // namespace QovGameLogic
