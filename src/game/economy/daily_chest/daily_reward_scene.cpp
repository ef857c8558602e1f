/*
 * Builds the daily chest pop-up and registers its builder under the screen's scene name. The modal
 * carries the screen component, and the builder hands it the hint text and the chests. Each chest
 * is a node of its own with a component that takes its taps and holds the parts it may change
 * later.
 */
#include "game/economy/daily_chest/daily_chest.h"
#include "game/economy/daily_chest/daily_reward.h"
#include "game/economy/store/store_art.h"
#include "game/kit/kit.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {
namespace {

constexpr int Chests = 3;
// A chest over the room for its prize's name: two lines of it, as a long name takes at its size.
constexpr Vec2 ChestSize{280, 480};
// The name's box runs from 386 down to 6 above the chest's bottom edge: 480 − 386 − 6 = 88,
// exactly two lines of 40 × 1.1 = 44. Change one of these numbers and the others must follow.
constexpr float NameTop = 386, NameSize = 40, NameLineHeight = 1.1f;

DailyChest& BuildChest(Node& row, int index) {
    Node& node = row.AddChild(Format("Chest{0}", index), Place::Size(ChestSize.x, ChestSize.y));
    auto& chest = node.Add<DailyChest>();
    kit::Tappable(node, Bind(chest, &DailyChest::OnClick));
    chest.shine = kit::Rays(node, {.place = Place::Top(-90, 520, 520), .color = kit::Sun}).node();
    // The rays start hidden, and the chest keeps their node so that they can be switched on later.
    chest.shine->SetActive(false);
    chest.chestImage =
        kit::Picture(node, {.name = "Box", .place = Place::Top(130, 270, 240), .sprite = StoreArt::Chest(false)});
    chest.prizeIcon = kit::Picture(node, {.name = "Prize", .place = Place::Top(40, 240, 200)});
    chest.prizeName = kit::Title(node, {.name = "PrizeName",
                                        .place = Place::Fill(0, NameTop, 0, 6),
                                        .size = NameSize,
                                        .anchor = TextAnchor::Top,
                                        .wrap = true});
    chest.prizeName->style.lineHeight = NameLineHeight;
    return chest;
}

void BuildDailyReward(Scene& scene) {
    const kit::ModalParts modal = kit::Modal(
        scene, {.title = "ChestTitle", .tone = kit::Tone::Gem, .width = 1000, .onClose = DailyReward::RemoveScreen});
    AddBackKey(*modal.close);
    const Ref<DailyReward> screen = modal.Add<DailyReward>();
    screen->hint = kit::Heading(modal.body, {.name = "Hint", .key = "ChestText"});
    Node& row = kit::Row(modal.body, {.name = "Chests", .place = kit::FullWidth(modal.body, ChestSize.y)});
    // A chest's place in the list matches the number in its node's name, Chest0 to Chest2.
    for (int index = 0; index < Chests; ++index) screen->chests.push_back(BuildChest(row, index));
}

const SceneRegistration registration{DailyReward::SceneName, BuildDailyReward};

} // namespace

} // namespace QovGameLogic
