/*
 * A press hides each active section and releases each active tab before it shows its own section;
 * a tab already marked `active` opens its section in Start.
 */
#include "game/economy/shop_tabs/main_menu_shop_btn.h"

#include "engine/ui/image.h"
#include "game/economy/shop_tabs/shop_nav_controller.h"

namespace QovGameLogic {

void MainMenuShopBTN::Start() {
    // ShowPressed scales from this, not from the current scale, or a second press would turn 1.2
    // into 1.44.
    m_startScale = node().LocalScale();
    if (active) ActiveModal();
}

void MainMenuShopBTN::onClicButton() {
    if (active) return;
    for (ShopNavController* section : Instances<ShopNavController>::Active()) section->hideModal();
    for (MainMenuShopBTN* tab : Instances<MainMenuShopBTN>::Active()) tab->ShowPressed(false);
    ActiveModal();
}

void MainMenuShopBTN::ActiveModal() {
    myModal->showModal();
    ShowPressed(true);
}

void MainMenuShopBTN::ShowPressed(bool pressed) {
    active = pressed;
    if (auto* image = node().Get<Image>()) image->sprite = pressed ? pressedTexture : normalTexture;
    node().SetLocalScale(m_startScale * (pressed ? PressedScale : 1));
}

} // namespace QovGameLogic
