#include "engine/paint/painter.h"
#include "game/data/constants.h"
#include "game/kit/kit.h"
#include "game/match/combo/combo_controller.h"
#include "game/match/combo/combo_ui_bar.h"
#include "game/match/hud/ingame_card_info.h"
#include "game/tricks/cards/card_model.h"
#include "game/tricks/data/trick_data.h"

namespace QovGameLogic {
namespace {

constexpr Vec2 BarSize{72, 440};
constexpr float StarCardLevelSize = 56;

void PaintFlameDisc(Painter& painter, Vec2 size, const Fill& fill) {
    painter.Circle(size / 2.0f, size.x / 2, kit::Inked(fill, 0));
    painter.Emoji("🔥", size / 2.0f, 58);
}

/// Under the bar: whose combo it is. The card is small, so its nameplate gives only its level, in letters that read.
void AddStarCard(Node& bar, const CardModel& card) {
    kit::CardView& view = kit::Card(bar, {.place = Place::Bottom(-146, 100, 130)});
    ShowTrickOnCard(view, *card.trick, ShownLevel(card));
    kit::ShowLevelOnNameplate(view, StarCardLevelSize);
    const auto name = Constants::ACTOR_TO_STRING.find(card.trick->actor);
    if (name == Constants::ACTOR_TO_STRING.end()) return;
    kit::Heading(bar, {.name = "StarName",
                       .place = Place::Bottom(-188, 164, 36),
                       .text = name->second,
                       .size = 26,
                       .outlined = true});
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
