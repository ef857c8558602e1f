#pragma once

#include "game/prelude.h"

#include "engine/paint/sprite.h"

namespace QovGameLogic {

class ShopNavController;

/// A tab of a tabbed shop. Of all those in the open scenes, one is pressed.
class MainMenuShopBTN : public Component {
public:
    static constexpr float PressedScale = 1.2f;

    void onClicButton();
    void ActiveModal();

    void Start() override;

    Ref<ShopNavController> myModal;
    /// For the node's own image.
    SpritePtr normalTexture, pressedTexture;
    bool active = false;

private:
    void ShowPressed(bool pressed);

    Vec3 m_startScale{1};
};

} // namespace QovGameLogic
