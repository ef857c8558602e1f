/*
 * Shows one chest of the daily row and opens it. A tap goes to the parent screen, which decides
 * whether it counts and calls ShowPrize back with the prize. When the opening time is over, the
 * chest reports to the screen, and that report drives the rest of the row.
 */
#include "game/economy/daily_chest/daily_chest.h"

#include "engine/paint/sprite.h"
#include "engine/ui/group.h"
#include "game/characters/pictures/figure_pictures.h"
#include "game/economy/daily_chest/daily_reward.h"
#include "game/economy/deals/bundles.h"
#include "game/economy/store/store_art.h"
#include "game/kit/kit.h"
#include "game/ui/sound/sound_manager.h"

namespace QovGameLogic {
namespace {

constexpr float OpeningSeconds = 0.9f;

SpritePtr IconOf(const DailyChestModel& prize) {
    const std::optional<protocol::CatalogBundle>& contents = prize.customItem.Bundle;
    // A custom prize without a bundle also falls back to the coin picture.
    if (prize.type == DailyChestModel::ChestType::COINS || !contents) return StoreArt::Coins(1);
    if (contents->BundledItems.empty()) return StoreArt::Gems(1);
    // The first item stands for the whole bundle.
    const std::string& itemId = contents->BundledItems.front();
    return ItemPicture(itemId, Bundles::SkinOf(prize.customItem, itemId));
}

} // namespace

void DailyChest::OnClick() {
    node().GetInParents<DailyReward>()->Choose(*this);
}

void DailyChest::ShowPrize(const DailyChestModel& prize, bool won) {
    // Set before the animation, so the screen skips this chest when it opens the remaining ones.
    oppened = true;
    chestImage->sprite = StoreArt::Chest(true);
    kit::Bump(chestImage->node());
    prizeIcon->sprite = IconOf(prize);
    kit::Enter(prizeIcon->node(), kit::Entrance::Burst);
    prizeName->SetText(prize.prizeName);
    shine->SetActive(won);
    node().GetOrAdd<Group>().alpha = won ? 1 : 0.55f;
    if (won) SoundManager::instance()->PlaySound("reward");
    // Losing chests report as well; the screen counts these reports to know when to close.
    After(OpeningSeconds, Bind(node().GetInParents<DailyReward>(), &DailyReward::FinishDailyReward));
}

} // namespace QovGameLogic
