/*
 * Fills one day's tile with its title, icon and day number, and shows the one marker that fits its
 * state.
 */
#include "game/economy/login_rewards/login_reward_item.h"

#include "engine/paint/sprite.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

void LoginRewardItem::Initialize(std::string rewardTitle, SpritePtr rewardIcon, int dayNumber,
                                 LoginRewardItemState state) {
    title->SetText(std::move(rewardTitle));
    icon->sprite = std::move(rewardIcon);
    blockText->SetText(Format("{0} {1}", Localized("Day"), dayNumber));
    // Each marker is set on every call, so a tile can be initialized again with another state.
    block->SetActive(state == LoginRewardItemState::Blocked);
    outline->SetActive(state == LoginRewardItemState::Ready);
    doneLine->SetActive(state == LoginRewardItemState::Done);
    // A collected day fades to half; the others are put back to full.
    node().GetOrAdd<Group>().alpha = state == LoginRewardItemState::Done ? 0.5f : 1;
}

} // namespace QovGameLogic
