/*
 * Adds the cup, arena and rivals buttons to the menu's column, each with the offline click
 * behaviour, and none at all in offline mode. The rivals button also gets a counter that follows
 * the inbox's fetches.
 */
#include "game/competitions/widgets/competition_buttons.h"

#include "game/app/edition/app_events_controller.h"
#include "game/app/start_up/mock_data.h"
#include "game/app/widgets/offline_click_behaviour.h"
#include "game/competitions/inbox/app_activities.h"
#include "game/kit/kit.h"
#include "game/ui/menu/app_main_menu.h"

namespace QovGameLogic {

namespace {

/// Counts the challenges and replays that wait in the inbox.
class InboxBadge : public Component {
public:
    explicit InboxBadge(Text& badge) : m_badge(badge) {}

    void Start() override {
        // Subscribes before Initialize is called, so that a fetch it sets off finds the listener
        // in place. If the data is not loaded yet, the badge waits for a fetch started elsewhere.
        AppActivities::OnFetched.Add(this, Bind(this, &InboxBadge::Show));
        if (MockData::alreadyLoaded) AppActivities::Initialize({});
    }

private:
    void Show(const AppActivities::Challenges& unread) {
        m_badge->SetText(ToText(unread.size()));
        // An empty inbox hides the badge, so a count of 0 is not seen.
        m_badge->node().SetActive(!unread.empty());
    }

    Ref<Text> m_badge;
};

kit::StyledButton& AddOnlineButton(Node& column, const kit::EmojiButtonDesc& desc) {
    kit::StyledButton& button = kit::EmojiButton(column, desc);
    button.node().Add<OfflineClickBehaviour>();
    return button;
}

} // namespace

void BuildCompetitionButtons(Node& column) {
    if (AppEventsController::OfflineMode()) return;
    AddOnlineButton(
        column, {.name = "CupButton", .key = "MenuCup", .emoji = "🏆", .onClick = AppMainMenu::OpenTournamentWindow});
    AddOnlineButton(
        column, {.name = "ArenaButton", .key = "MenuArena", .emoji = "🏟", .onClick = AppMainMenu::OpenTournament});
    auto& rivals = AddOnlineButton(
        column, {.name = "RivalsButton", .key = "MenuRivals", .emoji = "🤝", .onClick = AppActivities::Show});
    rivals.node().Add<InboxBadge>(*rivals.badge);
}

} // namespace QovGameLogic
