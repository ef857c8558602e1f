#include "game/app/transition/loading_controller.h"
#include "game/kit/kit.h"
#include "game/modes/pre_match/cards_shuffle_controller.h"
#include "game/modes/pre_match/line_up_fit.h"
#include "game/ui/shell/back_handler.h"

namespace QovGameLogic {
namespace {

constexpr int Slots = 8, SlotsInARow = 3;
constexpr Vec2 CardSize{290, 378};
constexpr Vec2 CardSpacing{44, 64};
// The play order's badge hangs this far below a card.
constexpr float BadgeOverhang = 26;
constexpr float SecondsBetweenCards = 0.12f;

Node& AddSlot(Node& row, int index) {
    Node& holder = row.AddChild("Holder", Place::Size(CardSize.x, CardSize.y));
    Node& slot = holder.AddChild("Slot", Place::Fill());
    kit::Badge(holder, {.name = "Order",
                        .place = Place::Bottom(-BadgeOverhang, 56, 56),
                        .text = ToText(index + 1),
                        .color = kit::Volt});
    kit::Enter(holder, kit::Entrance::Burst, 0.2f + SecondsBetweenCards * static_cast<float>(index));
    return slot;
}

/// Nothing is spent or sent before the match, so the challenge can still be turned down.
void AddBackButton(Node& screen) {
    kit::StyledButton& back = kit::IconButton(screen, {.name = "BackButton",
                                                       .place = Place::BottomLeft(kit::Margin, 110, 124, 130),
                                                       .icon = "arrow-left",
                                                       .sound = "ui_return",
                                                       .onClick = [] { LoadingController::AnimationIn("MainMenu"); }});
    back.node().Add<BackHandler>();
}

void BuildCardShuffle(Scene& scene) {
    Node& screen =
        kit::Screen(scene, {.name = "CardShuffle", .backdrop = kit::Backdrop::Reveal, .order = kit::Order::Screen + 1});
    auto& reveal = screen.Add<CardsShuffleController>();
    kit::Enter(screen, kit::Entrance::Fade);
    kit::Title(screen, {.place = Place::Top(110, 980, 120), .key = "PreMatchTricksTitle", .size = 100});
    kit::Body(screen,
              {.name = "Hint", .place = Place::Top(232, 940, 60), .key = "PreMatchTricksHint", .color = kit::Mute});

    Node& room = screen.AddChild("CardsRoom", Place::Fill(0, 320, 0, 300));
    Node& rows = kit::Column(
        room, {.name = "Cards", .place = Place::Fill(), .spacing = CardSpacing.y, .along = Justify::Centre});
    auto& fit = room.Add<LineUpFit>();
    fit.cards = rows;
    fit.cardSize = CardSize;
    fit.spacing = CardSpacing;
    fit.overhang = BadgeOverhang;
    for (int first = 0; first < Slots; first += SlotsInARow) {
        Node& row = kit::Row(rows, {.place = kit::FullWidth(rows, CardSize.y), .spacing = CardSpacing.x});
        for (int index = first; index < std::min(first + SlotsInARow, Slots); ++index)
            reveal.cardsImages.emplace_back(AddSlot(row, index));
    }
    kit::StyledButton& start = kit::Button(screen, {.name = "StartButton",
                                                    .place = Place::Bottom(90, 660, 170),
                                                    .key = "PreMatchStart",
                                                    .icon = "play",
                                                    .onClick = Bind(reveal, &CardsShuffleController::OnClick)});
    kit::Pulse(start.node());
    AddBackButton(screen);
}

const SceneRegistration registration{CardsShuffleController::SceneName, BuildCardShuffle};

} // namespace
} // namespace QovGameLogic
