/*
 * Fills a card's parts and scales its face to the node. The setters can come in any order, while
 * the border takes up a changed `rarity` at the next `Arrange`.
 */
#include "game/kit/views/card_view.h"

#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic::kit {

void CardView::Arrange() {
    // A node 115 wide gives a scale of 0.5.
    const Vec3 scale{node().Size().x / CardWidth};
    if (face->LocalScale() != scale) face->SetLocalScale(scale);
    points->plate.borderColor = ColorsOf(rarity).light;
}

void CardView::SetLevel(int cardLevel) {
    level->SetText(Localized("KitLevel", cardLevel));
    level->node().SetActive(true);
}

void CardView::SetPoints(int cardPoints) {
    points->SetText(LocalizedDigits(cardPoints));
    points->node().SetActive(true);
}

void CardView::SetCopies(int have, int need) {
    // With a `need` of 0 the bar is full, yet keeps the `Gem` tone and no arrow.
    const bool ready = need > 0 && have >= need;
    copies->SetProgress(have, need);
    copies->tone = ready ? Tone::Primary : Tone::Gem;
    copies->node().SetActive(true);
    upgradeArrow->SetActive(ready);
}

void CardView::SetLocked(bool locked) {
    m_locked = locked;
    art->color.a = locked ? 0.22f : 1;
    title->color = locked ? Mute : White;
    corners->SetActive(!locked);
}

} // namespace QovGameLogic::kit
