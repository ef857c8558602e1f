/*
 * Builds the login calendar's modal and registers it under the controller's scene name. Six small
 * days go into a grid and a seventh, grand one below it, all made by the same function. The tiles
 * and the claim button are handed to the controller, which fills and wires them in its Start.
 */
#include "game/economy/login_rewards/login_reward_controller.h"
#include "game/economy/login_rewards/login_reward_item.h"
#include "game/economy/store/store_tiles.h"
#include "game/kit/kit.h"
#include "game/kit/views/takes_turns.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {
namespace {

constexpr Vec2 DaySize{264, 290};
// Six small days and the grand one make seven tiles. The controller closes the calendar unless the
// configured prizes are just as many.
constexpr int Columns = 3, SmallDays = 6;

LoginRewardItem& BuildDay(Node& parent, const Placement& place, bool grand) {
    Node& day = parent.AddChild("Day", place);
    auto& item = day.Add<LoginRewardItem>();
    // The outline reaches 9 beyond the tile on each side, and its corner radius grows by the same
    // 9, so the glow keeps an even width round the corners.
    item.outline = day.AddChild("Today", Place::Fill(-9));
    item.outline->Add<Shape>(
        ShapeStyle{.fill = kit::Aqua, .radius = kit::PanelRadius + 9, .shadow = {kit::Aqua.WithAlpha(0.7f), 0, 26}});

    kit::Panel(day, {.fill = grand ? StoreTiles::FeaturedFill : Fill{kit::Violet, kit::PanelColor}, .rays = grand});
    item.blockText = kit::Tag(day, {.name = "DayNumber", .place = Place::Top(-14, 0, 50), .color = kit::White});
    item.icon = kit::Picture(day, {.place = Place::Fill(26, 46, 26, 72)});
    item.title =
        kit::Title(day, {.name = "Reward", .place = Place::BottomBand(18, 50, 16), .size = grand ? 48.0f : 34.0f});
    item.block =
        kit::Icon(day, {.name = "Lock", .place = Place::TopRight(14, 40, 44, 44), .icon = "lock", .outlined = true})
            .node();
    // Lock, outline and mark are all built here whatever the day; Initialize later leaves on only
    // the one for its state.
    item.doneLine = kit::GradeMark(day, kit::Mark::Excellent, Place::Centre(120, 120)).node();
    return item;
}

void BuildLoginRewards(Scene& scene) {
    const kit::ModalParts modal = kit::Modal(scene, {.title = "LoginRewardTitle",
                                                     .tone = kit::Tone::Primary,
                                                     .width = 960,
                                                     .onClose = LoginRewardController::Close});
    AddBackKey(*modal.close);
    modal.root.Add<kit::TakesTurns>();
    const Ref<LoginRewardController> calendar = modal.Add<LoginRewardController>();
    kit::Body(modal.body, {.key = "LoginRewardText", .size = 36, .color = kit::Mute});

    Node& grid = kit::Grid(
        modal.body,
        {.name = "Days", .cell = DaySize, .spacing = {kit::Gap, 40}, .columns = Columns, .padding = {0, 16, 0, 16}});
    // Days are added in order, because the controller pairs them with the prizes by position.
    for (int day = 0; day < SmallDays; ++day)
        calendar->itemList.push_back(BuildDay(grid, Place::Size(DaySize.x, DaySize.y), false));
    // Added last, as the run's final day. It is as wide as a full grid row: 3 × 264 = 792, plus
    // the two gaps between the columns.
    calendar->itemList.push_back(
        BuildDay(modal.body, Place::Size(Columns * DaySize.x + (Columns - 1) * kit::Gap, DaySize.y), true));

    // Start adds its click handler to this button, so it has to be set by then.
    calendar->claimButton = kit::Button(
        modal.actions, {.name = "LoginClaimButton", .place = Place::Size(480, 130), .key = "LoginRewardClaim"});
    kit::Pulse(calendar->claimButton->node());
}

const SceneRegistration registration{LoginRewardController::SceneName, BuildLoginRewards};

} // namespace

} // namespace QovGameLogic
