#pragma once

#include "game/prelude.h"

namespace nd {
class Button;
class Text;
} // namespace nd

namespace QovGameLogic {

/// The parts of the alert's scene, which AlertBox fills.
class AlertView : public Component {
public:
    void Show(const std::string& titleText, const std::string& messageText, bool asksYesOrNo);

    Ref<Text> title, message;
    Ref<Button> ok, yes, no;
};

} // namespace QovGameLogic
