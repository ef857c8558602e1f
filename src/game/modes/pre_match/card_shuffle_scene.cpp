#include "game/app/transition/loading_controller.h"
#include "game/kit/kit.h"
#include "game/kit/views/grows_into_room.h"
#include "game/modes/pre_match/cards_shuffle_controller.h"
#include "game/ui/shell/back_handler.h"

namespace QovGameLogic {
namespace {

constexpr int Slots = 8, SlotsInARow = 3;
constexpr Vec2 CardSize{290, 378};
constexpr Vec2 CardSpacing{44, 64};
// The play order's badge hangs this far below a card.
constexpr float BadgeOverhang = 26;
constexpr float SecondsBetweenCards = 0.12f;
// A card's level and points tags hang past its sides by this much at the line-up's size, their lean and ink
// included.
constexpr float TagOverhang = 16;
// Of the room between the hint and the start button, what the block of cards takes at most, so that it stands apart
// from them; across, the block with its tags keeps the look's margin from the screen's sides.
constexpr Vec2 LineUpShare{1 - 2 * kit::Margin / ScreenWidth, 0.85f};
// Beyond this a card looks like a close-up rather than one of a line-up.
constexpr float LargestLineUpGrowth = 1.6f;

/// The block that the cards on show make, rows centred in a column that fills the room, with the tags that hang past
/// the cards at its sides.
Vec2 LineUpSize(const Node& rows) {
    int shownRows = 0, widest = 0;
    for (const Node* row : rows.Children()) {
        if (!row->IsActive()) continue;
        const auto shown = std::ranges::count_if(row->Children(), [](const Node* card) { return card->IsActive(); });
        if (shown == 0) continue;
        ++shownRows;
        widest = std::max(widest, static_cast<int>(shown));
    }
    if (shownRows == 0) return Vec2{0};
    const auto gaps = [](int count) { return static_cast<float>(std::max(count - 1, 0)); };
    return {static_cast<float>(widest) * CardSize.x + gaps(widest) * CardSpacing.x + 2 * TagOverhang,
            static_cast<float>(shownRows) * CardSize.y + gaps(shownRows) * CardSpacing.y + BadgeOverhang};
}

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
    for (int first = 0; first < Slots; first += SlotsInARow) {
        Node& row = kit::Row(rows, {.place = kit::FullWidth(rows, CardSize.y), .spacing = CardSpacing.x});
        for (int index = first; index < std::min(first + SlotsInARow, Slots); ++index)
            reveal.cardsImages.emplace_back(AddSlot(row, index));
    }
    // A taller screen shows larger cards rather than an empty band above and below them, and where their width holds
    // them back, as on a 9:21 phone, the rows stand apart over the room.
    room.Add<kit::GrowsIntoRoom>().Hold(
        rows, {.share = LineUpShare, .largest = LargestLineUpGrowth, .sharesHeight = true, .laidOut = LineUpSize});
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
