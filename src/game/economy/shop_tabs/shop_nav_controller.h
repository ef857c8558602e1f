#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// One section of a tabbed shop. It holds what its scene puts into it.
class ShopNavController : public Component {
public:
    enum class ShopType { Progress, Equippable, InAppPurchase, Ranking };

    void showModal() { node().SetActive(true); }
    void hideModal() { node().SetActive(false); }

    ShopType shopType = ShopType::Progress;
    Ref<Node> shopButtonsContainer;
};

} // namespace QovGameLogic
