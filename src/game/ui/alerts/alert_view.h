#pragma once

#include "game/prelude.h"

#include "game/ui/alerts/alert_box.h"

namespace nd {
class Button;
class Image;
class Text;
} // namespace nd

namespace QovGameLogic {

/// The parts of the alert's scene, which AlertBox fills.
class AlertView : public Component {
public:
    void Show(const std::string& titleText, const std::string& messageText, bool asksYesOrNo,
              AlertPicture picture = AlertPicture::Notice);
    /// Answers as the back key does: no to a question, OK to a notice.
    void Dismiss();

    Ref<Text> title, message;
    Ref<Image> picture;
    Ref<Button> ok, yes, no, close;
};

} // namespace QovGameLogic
