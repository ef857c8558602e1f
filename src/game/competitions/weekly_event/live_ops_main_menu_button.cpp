/*
 * Puts the weekly event's entry into the menu and keeps it current. Create wires the parts; Start
 * hides the entry and begins a routine that waits, frame by frame, until the controller has
 * loaded, then fills the entry in and shows it. From then on FixedUpdate renews the countdown, the
 * badge and the picture, and a click opens the event's screen.
 */
#include "game/competitions/weekly_event/live_ops_main_menu_button.h"

#include "engine/paint/sprite.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/competitions/weekly_event/live_ops_controller.h"
#include "game/kit/kit.h"
#include "game/kit/views/caption_room.h"
#include "game/ui/menu/side_column.h"

namespace QovGameLogic::LiveOps {

LiveOpsMainMenuButton& LiveOpsMainMenuButton::Create(Node& column) {
    kit::StyledButton& button = kit::EmojiButton(column, {.name = "EventButton", .key = "MenuEvent", .emoji = "🔥"});
    auto& entry = button.node().Add<LiveOpsMainMenuButton>();
    button.wired.Add(&entry, Bind(entry, &LiveOpsMainMenuButton::OnClick));
    entry.actorImage = button.icon;
    entry.notificationImage = button.badge->node();
    // As wide as the menu's side column, which its days, hours and minutes fill at the kit's smallest label.
    Node& clock =
        kit::Pill(button.node(), Place::Bottom(-MenuSide::TagBelow, MenuSide::Width, MenuSide::TagHeight), "EventClock")
            .node();
    button.node().Get<kit::CaptionRoom>()->hanging = MenuSide::TagRoom;
    entry.endingTxt = kit::Caption(clock, {.name = "EventTime", .place = Place::Fill(6, 0, 6, 0), .color = kit::Volt});
    // The badge goes over the clock.
    button.badge->node().MoveToLast();
    return entry;
}

void LiveOpsMainMenuButton::Start() {
    // Hiding works through the group's alpha and touches alone; the node itself is not switched
    // off.
    SetVisible(false);
    StartRoutine(WaitForProgress());
}

Routine LiveOpsMainMenuButton::WaitForProgress() {
    // The first touch of the event starts it, if nothing has yet.
    while (!LiveOpsController::Instance()->IsLoaded()) co_await NextFrame();
    notificationImage->SetActive(LiveOpsController::Instance()->AnyRewardAvailableToClaim());
    ShowStar();
    SetVisible(true);
}

void LiveOpsMainMenuButton::ShowStar() {
    const std::optional<LiveOpsItem> challenge = LiveOpsController::Instance()->GetActiveLiveOpsChallenge();
    // FixedUpdate comes here over and over, so a picture is loaded only when its name differs from
    // the last one. Without an active challenge the earlier picture stays.
    if (!challenge || challenge->LeftImage == m_starPicture) return;
    m_starPicture = challenge->LeftImage;
    actorImage->sprite = Sprites::Load(m_starPicture);
}

void LiveOpsMainMenuButton::FixedUpdate() {
    const LiveOpsController* const controller = LiveOpsController::Instance();
    // m_shown turns true only at the end of WaitForProgress, so this writes nothing before the
    // button has been filled in once.
    if (!m_shown || !controller->IsLoaded()) return;
    endingTxt->SetText(controller->GetActiveCountDown());
    notificationImage->SetActive(controller->AnyRewardAvailableToClaim());
    ShowStar();
}

void LiveOpsMainMenuButton::OnClick() {
    LiveOpsController::Show();
}

void LiveOpsMainMenuButton::SetVisible(bool visible) {
    m_shown = visible;
    Group& group = node().GetOrAdd<Group>();
    group.alpha = visible ? 1 : 0;
    // Invisible, it lets touches through to what lies behind.
    group.catchesTouches = visible;
}

} // namespace QovGameLogic::LiveOps
