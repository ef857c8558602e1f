/*
 * Builds the banner under one root node: a controller and two hidden panels, a strip and a pop-up.
 * One template gives both panels their icon, name, countdown and click handler, and the pop-up
 * then gets two more texts. The controller keeps a reference to each and shows them once it has a
 * bonus.
 */
#include "game/competitions/bonus_event/bonus_banner.h"

#include "game/app/widgets/countdown_ui.h"
#include "game/competitions/bonus_event/live_ops_banner_controller.h"
#include "game/competitions/bonus_event/live_ops_bar_ui.h"
#include "game/competitions/bonus_event/live_ops_popup_ui.h"
#include "game/kit/kit.h"

namespace QovGameLogic {
namespace {

constexpr float BarTop = 1250, BarHeight = 96, PopUpHeight = 560;

template <class Widget>
Widget& AddWidget(Node& root, const Placement& place, const std::string& name) {
    Node& panel = kit::Panel(root, {.name = name, .place = place});
    auto& widget = panel.Add<Widget>();
    auto& button = kit::Tappable(panel);
    // The handler only runs the action given to InitializeUI, so the same wiring opens the pop-up
    // from the strip and closes the pop-up from itself.
    button.wired.Add(&widget, Bind(widget, &BaseLiveOpsUI::OnLiveOpsPopUpClick));
    widget.LiveOpsImage = kit::Icon(panel, {.place = Place::TopLeft(24, 16, 64, 64), .emoji = "🔥"});
    widget.LiveOpsNameText =
        kit::Heading(panel, {.name = "BonusName", .place = Place::TopLeft(104, 10, 500, 76), .align = TextAlign::Left});
    widget.LiveOpsCountDown = panel.Add<CountdownUI>();
    widget.LiveOpsCountDown->TimeText = kit::Countdown(panel, Place::TopRight(24, 16, 320, 64), "BonusTime");
    panel.SetActive(false);
    return widget;
}

} // namespace

void BuildBonusBanner(Node& screen) {
    Node& root = screen.AddChild("BonusBanner", Place::Fill());
    auto& banner = root.Add<LiveOpsController>();
    banner.m_bar = AddWidget<LiveOpsBarUI>(root, Place::TopBand(BarTop, BarHeight, kit::Margin), "BonusBar");
    auto& popUp = AddWidget<LiveOpsPopupUI>(root, Place::Centre(1000, PopUpHeight), "BonusPopUp");
    // This text and the next are written without a null check in
    // LiveOpsPopupUI::UpdateLocalizations, so both must be set before the pop-up receives a bonus.
    popUp.LiveOpsDescription = kit::Body(popUp.node(), {.place = Place::TopBand(120, 260, 40), .wrap = true});
    popUp.LiveOpsRewardDescriptionText =
        kit::Title(popUp.node(), {.place = Place::BottomBand(50, 120, 40), .color = kit::Volt});
    banner.m_popUp = popUp;
}

} // namespace QovGameLogic
