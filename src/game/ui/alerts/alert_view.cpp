#include "game/ui/alerts/alert_view.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace QovGameLogic {

void AlertView::Show(const std::string& titleText, const std::string& messageText, bool asksYesOrNo) {
    title->SetText(titleText);
    message->SetText(messageText);
    ok->node().SetActive(!asksYesOrNo);
    yes->node().SetActive(asksYesOrNo);
    no->node().SetActive(asksYesOrNo);
}

} // namespace QovGameLogic
