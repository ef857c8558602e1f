#pragma once
#include "game/prelude.h"

#include "game/match/match_types.h"
#include "game/tricks/cards/card_model.h"
#include "game/tricks/data/trick_data.h"

namespace nd {
class Image;
}

namespace QovGameLogic {

namespace kit {
class CardView;
}

/// The trick's name in the player's language.
[[nodiscard]] std::string TitleOf(const TrickData& trick);

/// Dresses a card as this trick at this level; 0 shows no level.
void ShowTrickOnCard(kit::CardView& card, const TrickData& trick, int level);
/// The level that a card shows, as the line-up shows it: a card still at level 0, which the player does not own yet,
/// at 1.
[[nodiscard]] int ShownLevel(const CardModel& card);
/// The level of the player's own card of this trick as a card shows it; 1 when the player has no such card yet.
[[nodiscard]] int ShownLevel(const TrickData& trick);

/// A card that takes no taps and has a mark for each movement, as the match and its results show a trick.
class BaseCardInfo : public Component {
public:
    /// A level of 0 or less stands for the player's own, and for 1 when the player has no such card.
    virtual void SetData(const TrickPtr& shown, int trickLevel);
    /// The card at its own level, without the marks that its trick has no movement for.
    void SetData(const CardPtr& shown);

    /// Shows that mark, if there is one. It is for the derived views to give it the grade.
    virtual void SetTrickCardMovementResult(int movIndex, BallHitRange ballHitRange);
    void ResetSetTrickCardMovement() { HideMarksFrom(0); }
    void HideTrickData();

    [[nodiscard]] int Level() const { return m_level; }
    [[nodiscard]] int Points() const;

    TrickPtr trick;
    Ref<kit::CardView> card;
    /// May be null.
    Ref<Node> movsCountContainer;
    std::vector<Ref<Image>> movementImg;

protected:
    /// Null when there is no such mark.
    [[nodiscard]] Image* MarkAt(int movIndex) const;

private:
    void HideMarksFrom(std::size_t first);

    int m_level = 0;
};

} // namespace QovGameLogic
