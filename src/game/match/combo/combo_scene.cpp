#include "engine/paint/painter.h"
#include "game/data/constants.h"
#include "game/kit/cut_to_fit.h"
#include "game/kit/kit.h"
#include "game/kit/views/readable_words.h"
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
constexpr float StarNameSize = 26;
/// Room for the name's two lines.
constexpr float StarNameHeight = 76;

void PaintFlameDisc(Painter& painter, Vec2 size, const Fill& fill) {
    painter.Circle(size / 2.0f, size.x / 2, kit::Inked(fill, 0));
    painter.Emoji("🔥", size / 2.0f, 58);
}

/// The star's name under its card, the given name over the rest, each line no wider than the card: a name too long
/// for it even at the smallest size that reads is cut short there rather than run past the card.
std::string StarNameLines(std::string_view name, const TextStyle& style) {
    const std::size_t gap = name.find(' ');
    const std::string first{name.substr(0, gap)};
    const std::string rest = gap == std::string_view::npos ? "" : Trim(name.substr(gap + 1));
    const std::string cutFirst = kit::CutToFit(first, style, StarCard.x, kit::SmallestReadable);
    if (rest.empty()) return cutFirst;
    return cutFirst + "\n" + kit::CutToFit(rest, style, StarCard.x, kit::SmallestReadable);
}

/// Under the bar: whose combo it is. The card is small, so its nameplate gives only its level, in letters that read.
void AddStarCard(Node& bar, const CardModel& card) {
    kit::CardView& view = kit::Card(bar, {.place = Place::Bottom(-StarCardFoot, StarCard.x, StarCard.y)});
    ShowTrickOnCard(view, *card.trick, ShownLevel(card));
    kit::ShowLevelOnNameplate(view, StarCardLevelSize);
    const auto name = Constants::ACTOR_TO_STRING.find(card.trick->actor);
    if (name == Constants::ACTOR_TO_STRING.end()) return;
    Text& label = kit::Heading(bar, {.name = "StarName",
                                     .place = Place::Bottom(-StarCardFoot - StarNameHeight, StarCard.x, StarNameHeight),
                                     .size = StarNameSize,
                                     .anchor = TextAnchor::Top,
                                     .outlined = true,
                                     .personsName = true});
    label.SetText(StarNameLines(name->second, label.style));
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
    if (ComboController::m_card) AddStarCard(bar, *ComboController::m_card);
}

const SceneRegistration registration{"ComboBar", BuildComboScene};

} // namespace
} // namespace QovGameLogic
