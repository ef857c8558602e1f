/*
 * Fills a card widget from a trick record: rarity, illustration, title, level and points. Both
 * SetData overloads end in the one that takes a trick and a level, which stores the trick and a
 * bounded level. Points and Level read that state, so SetData has to run before them.
 */
#include "game/tricks/screens/base_card_info.h"

#include "game/kit/kit.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

std::string TitleOf(const TrickData& trick) {
    return LocalizationManager::GetValue(Format("Trick_{0}", trick.id)).value_or(trick.name);
}

void ShowTrickOnCard(kit::CardView& card, const TrickData& trick, int level) {
    card.rarity = trick.rarity == RarityType::None ? kit::Rarity::Common : static_cast<kit::Rarity>(trick.rarity);
    card.art->sprite = Sprites::Load("TrickCards/Illustrations/" + trick.spriteFilename);
    card.title->SetText(TitleOf(trick));
    // With 0 the level text stays as it was, so a caller can write it separately.
    if (level > 0) card.SetLevel(level);
}

int ShownLevel(const CardModel& card) {
    return std::max(1, card.level);
}

int ShownLevel(const TrickData& trick) {
    const CardPtr owned = trick.GetCardModel();
    return owned ? ShownLevel(*owned) : 1;
}

void BaseCardInfo::SetData(const TrickPtr& shown, int trickLevel) {
    trick = shown;
    const CardPtr own = trick->GetCardModel();
    // Another player's record may claim any level.
    const int topLevel =
        trick->movementList.empty() ? 1 : static_cast<int>(trick->movementList.front()->rewardPointList.size()) - 1;
    // The lower bound is applied last, because a short reward list makes topLevel 0 or -1. With 6
    // reward entries the top is 5: a claimed 9 becomes 5, and a claimed 0 without an own card
    // becomes 1.
    m_level = std::max(1, std::min(trickLevel > 0 ? trickLevel : own ? own->level : 1, topLevel));
    ShowTrickOnCard(*card, *trick, m_level);
    card->SetPoints(Points());
}

void BaseCardInfo::SetData(const CardPtr& shown) {
    // ShownLevel gives at least 1, so the call does not fall back to the player's own card.
    SetData(shown->trick, ShownLevel(*shown));
    HideMarksFrom(trick->movementList.size());
}

int BaseCardInfo::Points() const {
    // A temporary card carries the bounded level, so a claimed level past the top adds no points.
    return CardModel{.trick = trick, .level = m_level}.averagePontuation();
}

void BaseCardInfo::SetTrickCardMovementResult(int movIndex, BallHitRange) {
    if (Image* mark = MarkAt(movIndex)) mark->node().SetActive(true);
}

void BaseCardInfo::HideTrickData() {
    if (movsCountContainer) movsCountContainer->SetActive(false);
}

Image* BaseCardInfo::MarkAt(int movIndex) const {
    return movIndex >= 0 && movIndex < std::ssize(movementImg) ? movementImg[movIndex].Get() : nullptr;
}

void BaseCardInfo::HideMarksFrom(std::size_t first) {
    for (std::size_t index = first; index < movementImg.size(); ++index) movementImg[index]->node().SetActive(false);
}

} // namespace QovGameLogic
