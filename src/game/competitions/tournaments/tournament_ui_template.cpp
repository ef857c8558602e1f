#include "game/app/widgets/countdown_ui.h"
#include "game/competitions/tournaments/cup_card_growth.h"
#include "game/competitions/tournaments/tournament_ui.h"
#include "game/kit/kit.h"

namespace QovGameLogic {

namespace {

constexpr float FooterHeight = 150;
constexpr float Inset = 36;
// A trick's name reads at the look's smallest label, on two lines where it has two words, beside its card: its room
// holds at that size the longest word of a name that a cup can draw ("ZIGUE-ZAGUE").
constexpr float TrickNameRoom = 196;
// A cup's tricks stand two to a row, each a card with its name beside it, as the match's bar shows a trick: a card big
// enough to carry its name would leave no room for the others. The cards keep their size on a taller card: drawn
// larger, they would narrow the room of the names beside them.
constexpr float TrickNameGap = 12;
constexpr float TrickCard = kit::CardWidth * TournamentUI::TrickCardHeight / kit::CardHeight;
// Two rows of a card and its name, in the middle between the clock and the footer.
constexpr Vec2 TrickCell{TrickCard + TrickNameGap + TrickNameRoom, TournamentUI::TrickCardHeight};
constexpr float TricksTop = 196, TrickSpacing = 12;
// The two columns of tricks keep this far from the card's right edge, where the star stands: on a phone's card they
// are as wide as a trick's cell, and a wider screen widens them up to the star, its names given the room.
constexpr float TricksRight = TournamentUI::PhoneWidth - Inset - (2 * TrickCell.x + TrickSpacing);
// The star stands in the corner beside the tricks' second column, its portrait's clear margin hanging past the card's
// right edge so that its hair and shoulders keep clear of the longest names there. It keeps its size on a taller card:
// grown, it would reach over those names.
constexpr float StarSide = 350, StarOverhang = 24;
constexpr Fill Sunset{Color::Hex(0x7A35C9), Color::Hex(0xF0559A), Color::Hex(0xFF9A62)};

void BuildButtons(Node& footer, TournamentUI& card) {
    const Placement place = Place::Right(22, 350, 108);
    const Action click = Bind(card, &TournamentUI::OnClick);

    auto& join = kit::Button(footer, {.name = "JoinButton",
                                      .place = place,
                                      .key = "TournamentJoin",
                                      .costSprite = kit::CoinSprite(),
                                      .cost = "0",
                                      .onClick = click});
    card.m_join = join.node();
    card.m_tournamentPrice = join.cost;

    auto& score = kit::GemButton(footer, {.name = "RankingButton", .place = place, .text = " ", .onClick = click});
    score.icon->sprite = kit::IconSprite("trophy");
    card.m_score = score.node();
    card.m_scoreLabel = score.label;

    auto& reputation = kit::Button(footer, {.name = "ReputationButton",
                                            .place = place,
                                            .text = " ",
                                            .tone = kit::Tone::Disabled,
                                            .sprite = kit::StarSprite(),
                                            .onClick = click});
    card.m_rep = reputation.node();
    card.m_tournamentRep = reputation.label;

    card.m_play =
        kit::Button(footer, {.name = "PlayCupButton", .place = place, .key = "MenuPlay", .onClick = click}).node();
}

} // namespace

CupCardGeometry TournamentUI::Geometry(float growth) {
    // What the card adds stands above, between and below the rows alike.
    const float apart = growth / 3;
    return {.height = Height + growth,
            .tricks = Place::TopBand(TricksTop + apart, 0, Inset, TricksRight),
            .star = Place::BottomRight(-StarOverhang, FooterHeight - 4, StarSide, StarSide),
            .trickCard = Place::Left(0, TrickCard, TrickCell.y),
            .trickName = Place::Fill(TrickCard + TrickNameGap, 0, 0, 0),
            .trickRow = TrickCell.y,
            .trickSpacing = TrickSpacing + apart};
}

TournamentUI& TournamentUI::Create(Node& parent, const Placement& place, bool withButtons) {
    const CupCardGeometry laidOut = Geometry(0);
    Node& panel = kit::Panel(parent, {.name = "TournamentCard", .place = place, .fill = Sunset, .rays = true});
    auto& card = panel.Add<TournamentUI>();
    card.m_eventImage = kit::Picture(panel, {.name = "Star", .place = laidOut.star});
    card.m_titleText = kit::Title(
        panel, {.name = "Title", .place = Place::TopLeft(Inset, 20, 640, 90), .size = 62, .align = TextAlign::Left});

    card.m_clockPanel = kit::Pill(panel, Place::TopLeft(Inset, 112, 270, 60), "Clock").node();
    card.m_countDown = card.m_clockPanel->Add<CountdownUI>();
    card.m_countDown->TimeText = kit::Countdown(*card.m_clockPanel, Place::Fill(14, 4, 14, 4));
    card.m_finishedTag =
        kit::Tag(panel, {.place = Place::TopLeft(Inset, 114, 250, 56), .key = "TournamentFinished", .color = kit::Volt})
            .node();
    Node& tricks = kit::Grid(panel, {.name = "Tricks",
                                     .place = laidOut.tricks,
                                     .cell = TrickCell,
                                     .spacing = {TrickSpacing, TrickSpacing},
                                     .columns = 2,
                                     .padding = {}});
    tricks.Get<GridLayout>()->style.across = Justify::Stretch;
    card.TricksParent = tricks;

    Node& footer = panel.AddChild("Footer", Place::BottomBand(0, FooterHeight));
    footer.Add<Shape>(kit::Inked({kit::PanelColor, kit::Night}, kit::PanelRadius));
    card.m_prizeGrid = kit::Row(footer, {.name = "Prizes",
                                         .place = withButtons ? Place::Left(20, 590, 100) : Place::Fill(20),
                                         .spacing = withButtons ? 4.0f : 60.0f});
    if (withButtons) {
        BuildButtons(footer, card);
        panel.Add<CupCardGrowth>();
    }
    return card;
}

} // namespace QovGameLogic
