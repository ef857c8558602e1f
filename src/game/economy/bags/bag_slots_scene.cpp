/*
 * Builds the main menu's empty bag slots and the one modal that serves them all. `BuildBagSlots`
 * hands both to the `LootboxController`, and must have run before the controller's `Settings`
 * fills them. The modal is put together from top to bottom, and each builder stores the texts,
 * pictures and buttons it makes in the `LootboxModalView`. The builders only lay things out and
 * wire clicks; the values on display are left to the view.
 */
#include "game/economy/bags/bag_slots_scene.h"

#include "game/app/widgets/count_down_button.h"
#include "game/economy/bags/bag_model.h"
#include "game/economy/bags/lootbox_controller.h"
#include "game/economy/bags/lootbox_modal_view.h"
#include "game/kit/kit.h"
#include "game/tutorial/widgets/play_tutorial_on_start.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {
namespace {

constexpr float SlotWidth = 317;
constexpr float ButtonWidth = 640, ButtonHeight = 124;

struct CardLine {
    const char* name;
    const char* key;
    kit::Rarity rarity;
};

// The order is that of `m_cardLines` in the view: 0 is common, 1 rare and 2 epic. Reordering the
// rows here would put counts under the wrong captions.
constexpr CardLine CardLines[] = {{"commonCardsInfo", "Common", kit::Rarity::Common},
                                  {"rareCardsInfo", "Rare", kit::Rarity::Rare},
                                  {"epicCardsInfo", "Epic", kit::Rarity::Epic}};

Node& BuildEmptySlot(Node& row) {
    // The height is the row's own, so the row needs its size before the slots are built. The width
    // is only a starting point, since a flexible slot shares what the row has.
    Node& slot = kit::Flexible(row.AddChild("Slot", Place::Size(SlotWidth, row.GetPlacement().size.y)));
    kit::Sketch(slot, "Well", Place::Fill(), [](Painter& painter, Vec2 size) {
        painter.Box(
            {0, 0, size.x, size.y},
            {.fill = kit::Ink.WithAlpha(0.6f), .radius = kit::PanelRadius, .border = 4, .borderColor = kit::Dim});
    });
    // The ghost is the bronze bag in grey, whichever bag may come to lie here later.
    kit::Picture(slot, {.name = "Ghost",
                        .place = Place::Top(20, 170, 146),
                        .sprite = BagModel::Picture("bronze"),
                        .tint = kit::Violet.WithAlpha(0.5f)})
        .greyness = 1;
    return slot;
}

/// A tile with its picture painted at the top. Gives the count.
Text& BuildContentTile(Node& row, std::string name, std::string key, std::function<void(Painter&, Vec2)> paint) {
    Node& tile = kit::ListRow(row, {.name = name + "Tile", .place = Place::Size(186, 232)}).node();
    kit::Sketch(tile, "Icon", Place::Top(16, 104, 104), std::move(paint));
    kit::Caption(tile, {.place = Place::BottomBand(10, 36, 8), .key = std::move(key), .size = 24});
    return kit::Number(tile, {.name = std::move(name), .place = Place::BottomBand(44, 64, 8), .size = 60});
}

void PaintCards(Painter& painter, Vec2 size, kit::Rarity rarity) {
    const kit::RarityColors& colors = kit::ColorsOf(rarity);
    painter.Translate(size / 2.0f);
    // The turns add up, because the painter keeps its rotation: the first card leans at -14
    // degrees and the second at -14 + 24 = 10. The ball is then painted over both, in the middle.
    for (const float turn : {-14.0f, 24.0f}) {
        painter.Rotate(turn);
        painter.Box({-34, -45, 68, 90}, kit::Inked({colors.light, colors.dark}, 12));
    }
    kit::art::Ball(painter, {0, 0}, 20);
}

void BuildContents(LootboxModalView& view, Node& body) {
    // The caption heads the tiles, nearer them than the timer above it, so that it reads with them.
    Node& holds = kit::Column(body, {.name = "Holds", .spacing = 8, .fitsContent = true});
    kit::Caption(holds, {.name = "HoldsCaption", .key = "BagHolds"});
    // Four tiles of 186 with three gaps of 18 take 798 of the 810. A fifth kind of content would
    // need narrower tiles or a wider row.
    Node& row = kit::Row(holds, {.name = "Contents", .place = Place::Size(810, 232), .spacing = 18});
    view.m_coinsText = BuildContentTile(row, "scInfo", "Coins",
                                        [](Painter& painter, Vec2 size) { kit::art::Coin(painter, size / 2.0f, 46); });
    for (std::size_t i = 0; i < std::size(CardLines); ++i) {
        const CardLine line = CardLines[i];
        // The painter gets its own copy of `line`, so each tile keeps its rarity however late it
        // is painted.
        view.m_cardLines[i] = BuildContentTile(
            row, line.name, line.key, [line](Painter& painter, Vec2 size) { PaintCards(painter, size, line.rarity); });
    }
}

void BuildBagPicture(LootboxModalView& view, Node& body) {
    // Only 330 of height is reserved, while the rays are 560 tall and the bag 370. They spill over
    // the edges instead of pushing the plates below further down.
    Node& picture = body.AddChild("TrainingImg", Place::Size(600, 330));
    kit::Rays(picture, {.place = Place::Centre(560, 560), .color = kit::Mute});
    kit::Sparkles(picture, {.count = 6});
    view.m_bagImage = kit::Picture(picture, {.name = "TrainingBox", .place = Place::Centre(430, 370)});
    kit::Bob(view.m_bagImage->node(), 8);

    // Both plates have one size. The first gives its text to `m_timeText`, the second to
    // `_feedback`.
    const Placement plate = Place::Size(290, 84);
    view.m_timeText = kit::Amount(body, {.name = "timeInfo", .place = plate, .icon = "clock", .plated = true}).amount;
    view._feedback =
        kit::Amount(body,
                    {.name = "TimeLeft", .place = plate, .icon = "timer-sand", .color = kit::Aqua, .plated = true})
            .amount;
}

// All four buttons are made here whatever state a bag is in, and each one's click goes to a method
// of the view.
void BuildButtons(LootboxModalView& view, Node& body) {
    const Placement place = Place::Size(ButtonWidth, ButtonHeight);
    view.m_StartTrainingButton = kit::Button(body, {.name = "StartTrainingButton",
                                                    .place = place,
                                                    .key = "BagStart",
                                                    .icon = "lock-open",
                                                    .onClick = Bind(view, &LootboxModalView::OnClickStartTraining)});
    view.m_completeRewardAdsButton =
        kit::VideoButton(body, {.name = "CompleteWithVideoButton",
                                .place = place,
                                .key = "BagOpenFree",
                                .onClick = Bind(view, &LootboxModalView::OnCompleteMeNowWithAds)});

    // This one has no text key: its label is handed over as `m_purchaseMinutesText`, for the view
    // to write.
    auto& skip = kit::VideoButton(
        body,
        {.name = "SkipMinutesButton", .place = place, .onClick = Bind(view, &LootboxModalView::OnClickSkip30Minutes)});
    skip.node().Add<CountDownButton>().Key = "PurchaseMinutesIsNotAvaible";
    view.Skip30MinButtoon = skip;
    view.m_purchaseMinutesText = skip.label;

    // The cost of "0" only holds the place until the view writes the price through
    // `completeNowCostText`.
    auto& complete = kit::Button(body, {.name = "CompleteNowButton",
                                        .place = place,
                                        .key = "BagOpenNow",
                                        .tone = kit::Tone::Gem,
                                        .costSprite = kit::GemSprite(),
                                        .cost = "0",
                                        .onClick = Bind(view, &LootboxModalView::OnClickCompleteNow)});
    // On the button, so that the lesson never begins in the modal of a locked bag, which has none.
    PlayTutorialOnStart::AddIfUnplayed(complete.node(), "TutorialRetrieveTraining");
    view.m_completeNowButton = complete;
    view.completeNowCostText = complete.cost;
    // The parent of the number, so that the view can reach the whole price and not just its text.
    view.PanelCost = complete.cost->node().Parent();
}

LootboxModalView& BuildModal(Scene& scene) {
    const kit::ModalParts modal =
        kit::Modal(scene, {.name = "BagModal", .tone = kit::Tone::Secondary, .closable = true});
    LootboxModalView& view = *modal.Add<LootboxModalView>();
    modal.close->wired.Add(&view, Bind(view, &LootboxModalView::Hide));
    // Put on the close button, so that the back key leaves by the same way, through `Hide`.
    AddBackKey(*modal.close);
    view.m_bagTitleText = modal.title;

    // The order of these calls is the order on screen: the picture with its plates, the contents,
    // the warning, the buttons.
    BuildBagPicture(view, modal.body);
    BuildContents(view, modal.body);
    view._cantStartWarningFeedback =
        kit::Body(modal.body, {.name = "CantStartWarning", .key = "BagCannotStart", .color = kit::Sun}).node();
    BuildButtons(view, modal.body);
    return view;
}

} // namespace

void BuildBagSlots(Scene& scene, Node& row) {
    // The first use creates the controller, so this works in whichever order the menu is built.
    LootboxController& bags = *LootboxController::instance();
    // The slots share the row's width, as the menu's buttons above them do on a screen of any width.
    row.Add<StackLayout>(StackStyle{.axis = Axis::Horizontal, .spacing = kit::Gap});
    // The controller outlives the scene, so each new menu overwrites the references to the slots
    // and the modal of the one before.
    for (int i = 0; i < protocol::BagSlotCount; ++i) bags.boxContainers[i] = BuildEmptySlot(row);
    bags.lootboxModal = BuildModal(scene);
}

} // namespace QovGameLogic
