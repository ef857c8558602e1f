#pragma once

#include "game/prelude.h"

#include "game/backend/records.h"

namespace nd {
class Image;
class Text;
} // namespace nd

namespace QovGameLogic {

struct DailyChestModel {
    enum class ChestType { COINS, CUSTOM };

    std::string prizeName;
    ChestType type = ChestType::COINS;
    CatalogItem customItem;
};

/// One of the row of chests.
class DailyChest : public Component {
public:
    void OnClick();
    /// Opens it, and then tells the screen. The prize that was won stands out from the others.
    void ShowPrize(const DailyChestModel& prize, bool won);

    Ref<Image> chestImage, prizeIcon;
    Ref<Text> prizeName;
    /// Behind the prize that was won.
    Ref<Node> shine;
    bool oppened = false;
};

} // namespace QovGameLogic
