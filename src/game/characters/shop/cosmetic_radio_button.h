#pragma once

#include "game/prelude.h"

#include "engine/ui/image.h"

namespace QovGameLogic {

/// One of a row of choices. Its node has an Image and a child named "Check".
class CosmeticRadioButton : public Component {
public:
    void Check() { Show(true); }
    void Uncheck() { Show(false); }

    SpritePtr normal, active;

private:
    void Show(bool checked) {
        node().Get<Image>()->sprite = checked ? active : normal;
        node().FindChild("Check")->SetActive(checked);
    }
};

} // namespace QovGameLogic
