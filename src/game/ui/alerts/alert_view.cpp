/*
 * Fills the alert's parts for one request and turns a dismissal into an ordinary answer. Show must
 * run before Dismiss, which reads the choice of buttons that Show made.
 */
#include "game/ui/alerts/alert_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/kit/kit.h"

namespace QovGameLogic {
namespace {

SpritePtr PictureOf(AlertPicture picture, bool asksYesOrNo) {
    switch (picture) {
        case AlertPicture::Notice: return asksYesOrNo ? kit::QuestionSprite() : kit::NoticeSprite();
        case AlertPicture::Coins: return kit::CoinSprite();
        case AlertPicture::Gems: return kit::GemSprite();
        case AlertPicture::Energy: return kit::BoltSprite();
        case AlertPicture::Success: return kit::MarkSprite(kit::Mark::Perfect);
        case AlertPicture::Problem: return kit::MarkSprite(kit::Mark::Miss);
        case AlertPicture::Locked: return kit::LockedSprite();
    }
    // The switch names each enumerator, so this is reached by a value outside the enumeration.
    return kit::NoticeSprite();
}

} // namespace

void AlertView::Show(const std::string& titleText, const std::string& messageText, bool asksYesOrNo,
                     AlertPicture shown) {
    title->SetText(titleText);
    message->SetText(messageText);
    ok->node().SetActive(!asksYesOrNo);
    yes->node().SetActive(asksYesOrNo);
    no->node().SetActive(asksYesOrNo);
    picture->sprite = PictureOf(shown, asksYesOrNo);
}

void AlertView::Dismiss() {
    // Show activates No for a question and OK otherwise. Clicking the real button runs the
    // handlers that AlertBox added to it, with their callback, sound and unloading.
    Button& answer = no->node().IsActiveInHierarchy() ? *no : *ok;
    answer.Click();
}

} // namespace QovGameLogic
