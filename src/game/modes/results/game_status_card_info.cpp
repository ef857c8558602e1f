#include "game/modes/results/game_status_card_info.h"

#include "game/kit/kit.h"
#include "game/tricks/cards/card_model.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

constexpr int MostMovements = 5;
constexpr float MarkSide = 42;
// The trick's name runs from beside the thumbnail to the level, so that a wider row gives a long name more room.
constexpr float NameLeft = 92, NameTop = 8, NameHeight = 40, LevelRight = 16, LevelWidth = 100;

std::optional<kit::Mark> MarkOf(BallHitRange grade) {
    switch (grade) {
        case BallHitRange::Perfect: return kit::Mark::Perfect;
        case BallHitRange::Excelent: return kit::Mark::Excellent;
        case BallHitRange::Good: return kit::Mark::Good;
        case BallHitRange::OutOfRange:
        case BallHitRange::NoInput: return kit::Mark::Miss;
    }
    return std::nullopt;
}

} // namespace

GameStatusCardInfo& GameStatusCardInfo::CreateRow(Node& list) {
    Node& row = kit::ListRow(list, {.name = "TrickRow", .place = kit::FullWidth(list, RowHeight)}).node();
    auto& info = row.Add<GameStatusCardInfo>();
    // The row writes the trick's name and level beside the thumbnail, which is too small for a nameplate of its own.
    info.card = kit::Card(row, {.place = Place::TopLeft(12, 7, 66, 86), .nameplate = false});
    info.card->corners->SetActive(false);
    const Placement name = Place::TopBand(NameTop, NameHeight, NameLeft, LevelRight + LevelWidth);
    info.m_title = kit::Label(row, {.name = "TrickName", .place = name, .size = 30, .align = TextAlign::Left});
    // The look's smallest label, which still reads as the row pops in from a little smaller.
    info.m_levelText = kit::Caption(row, {.name = "Level",
                                          .place = Place::TopRight(LevelRight, 8, LevelWidth, 34),
                                          .size = 28,
                                          .align = TextAlign::Right});
    info.m_points = kit::Number(row, {.name = "Points",
                                      .place = Place::BottomRight(16, 6, 110, 52),
                                      .size = 46,
                                      .color = kit::Sun,
                                      .align = TextAlign::Right});
    for (int i = 0; i < MostMovements; ++i) {
        const Placement place = Place::BottomLeft(90 + (MarkSide + 5) * static_cast<float>(i), 9, MarkSide, MarkSide);
        Image& mark = kit::GradeMark(row, kit::Mark::Waiting, place);
        mark.node().SetActive(false);
        info.movementImg.emplace_back(mark);
    }
    kit::Enter(row, kit::Entrance::Pop);
    return info;
}

GameStatusCardInfo& GameStatusCardInfo::CreateCard(Node& slot) {
    kit::CardView& card = kit::Card(slot, {.place = Place::Fill()});
    auto& info = card.node().Add<GameStatusCardInfo>();
    info.card = card;
    return info;
}

void GameStatusCardInfo::SetData(const TrickPtr& shown, int trickLevel) {
    BaseCardInfo::SetData(shown, trickLevel);
    // The line-up's order badge hangs over the nameplate's foot, below a name on one line.
    if (!m_title) {
        kit::NameOnOneLine(*card);
        return;
    }
    m_title->SetText(card->title->GetText());
    m_levelText->SetText(Localized("ResultsCardLevel", Level()));
    m_points->SetText(LocalizedDigits(Points()));
}

void GameStatusCardInfo::SetTrickCardMovementResult(int movIndex, BallHitRange ballHitRange) {
    BaseCardInfo::SetTrickCardMovementResult(movIndex, ballHitRange);
    const std::optional<kit::Mark> mark = MarkOf(ballHitRange);
    if (Image* image = MarkAt(movIndex); image && mark) image->sprite = kit::MarkSprite(*mark);
}

} // namespace QovGameLogic
