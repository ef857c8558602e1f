#include "engine/paint/painter.h"
#include "game/data/constants.h"
#include "game/kit/cut_to_fit.h"
#include "game/kit/kit.h"
#include "game/match/combo/combo_controller.h"
#include "game/match/combo/combo_ui_bar.h"
#include "game/match/hud/ingame_card_info.h"
#include "game/tricks/cards/card_model.h"
#include "game/tricks/data/trick_data.h"

namespace QovGameLogic {
namespace {

constexpr Vec2 BarSize{72, 440};
constexpr Vec2 StarCard{100, 130};
/// How far below the bar the card's foot comes.
constexpr float StarCardFoot = 146;
constexpr float StarCardLevelSize = 56;
/// The name's two lines at most, wider than the card: the longest of the stars' given names and surnames reads whole
/// there at the look's smallest label.
constexpr Vec2 StarName{164, 80};
/// Points beside the name's widest line for the lean of its italics and its outline.
constexpr float StarNameSlack = 10;

void PaintFlameDisc(Painter& painter, Vec2 size, const Fill& fill) {
    painter.Circle(size / 2.0f, size.x / 2, kit::Inked(fill, 0));
    painter.Emoji("🔥", size / 2.0f, 58);
}

/// The star's name under its card, the given name over the rest, each line within the name's width: a name too long
/// for it at the look's smallest label is cut short there rather than shrink past reading or run past its room.
std::string StarNameLines(std::string_view name, const TextStyle& style) {
    const std::size_t gap = name.find(' ');
    const std::string first{name.substr(0, gap)};
    const std::string rest = gap == std::string_view::npos ? "" : Trim(name.substr(gap + 1));
    const std::string cutFirst = kit::CutToFit(first, style, StarName.x, kit::SmallestLabel);
    if (rest.empty()) return cutFirst;
    return cutFirst + "\n" + kit::CutToFit(rest, style, StarName.x, kit::SmallestLabel);
}

/// Under the bar: whose combo it is. The card is small, so its nameplate gives only its level, in letters that read.
/// Answers how wide the card and its name stand, the name no wider than it needs, so that the screen keeps the rest.
float AddStarCard(Node& bar, const CardModel& card) {
    kit::CardView& view = kit::Card(bar, {.place = Place::Bottom(-StarCardFoot, StarCard.x, StarCard.y)});
    ShowTrickOnCard(view, *card.trick, ShownLevel(card));
    kit::ShowLevelOnNameplate(view, StarCardLevelSize);
    const auto name = Constants::ACTOR_TO_STRING.find(card.trick->actor);
    if (name == Constants::ACTOR_TO_STRING.end()) return StarCard.x;
    Text& label = kit::Heading(bar, {.name = "StarName",
                                     .place = Place::Bottom(-StarCardFoot - StarName.y, StarName.x, StarName.y),
                                     .size = kit::SmallestLabel,
                                     .anchor = TextAnchor::Top,
                                     .outlined = true,
                                     .personsName = true});
    label.SetText(StarNameLines(name->second, label.style));
    const float width = std::clamp(MeasureText(label.GetText(), label.style).x + StarNameSlack, StarCard.x, StarName.x);
    label.node().SetSize({width, StarName.y});
    return width;
}

void BuildComboScene(Scene& scene) {
    // Above the mini-games, whose clock it is.
    Node& screen =
        kit::Screen(scene, {.name = "ComboBar", .backdrop = kit::Backdrop::None, .order = kit::Order::Overlay - 1});
    Node& bar = screen.AddChild("Bar", Place::TopLeft(ComboData{}.OutPositionX, 280, BarSize.x, BarSize.y));
    auto& combo = bar.Add<ComboController>();
    combo.m_bar = bar.Add<ComboUIBar>();

    const Placement flame = Place::Top(-76, 104, 104);
    kit::Sketch(bar, "Flame", flame, [](Painter& painter, Vec2 size) {
        PaintFlameDisc(painter, size, {kit::PanelColor, kit::Night});
    });
    combo.m_fillAnimation = kit::Sketch(bar, "FullFlame", flame, [](Painter& painter, Vec2 size) {
                                painter.Glow(size / 2.0f, size.x, kit::Sun.WithAlpha(0.8f));
                                PaintFlameDisc(painter, size, kit::ColorsOf(kit::Tone::Video).Face());
                            }).node();
    combo.m_fillAnimation->SetActive(false);
    kit::Enter(*combo.m_fillAnimation, kit::Entrance::Burst);
    kit::Pulse(*combo.m_fillAnimation, 0.08f);
    if (!ComboController::m_card) return;
    const float width = AddStarCard(bar, *ComboController::m_card);
    // The bar comes in far enough for the name under it, which may be wider, to keep the look's margin from the side.
    float& in = combo.m_comboData.InPositionX;
    in = std::max(in, kit::Margin + width / 2);
}

const SceneRegistration registration{"ComboBar", BuildComboScene};

} // namespace
} // namespace QovGameLogic
