/*
 * Fills and switches the windows of the ticket tournaments. Requests go out through `client`, and
 * the Show, Update and Populate methods fill the windows from its data or from what they are
 * passed. The instance on view is shared through
 * `TournamentManager::selectedTournamentInstanceModel`: opening a leaderboard sets it, the prize
 * window reads it, and going back or leaving clears it. The list, leaderboard and prize windows
 * are hidden as a group, while the reward and trophy windows are switched one by one. Containers
 * are emptied before they are filled, so a fill can be repeated.
 */
#include "game/competitions/ticket_tournaments/tournament_ui_manager.h"

#include "engine/ui/scroll_view.h"
#include "game/competitions/ticket_tournaments/tournament_manager.h"
#include "game/competitions/ticket_tournaments/tournament_ui_entries.h"
#include "game/competitions/widgets/cup_name.h"
#include "game/data/game_settings.h"
#include "game/kit/kit.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_app_director.h"
#include "game/match/game_manager.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/menu/app_main_menu.h"
#include "game/ui/sound/sound_manager.h"

#include <algorithm>

namespace QovGameLogic {

namespace {

void PlaySound(const char* sound) {
    SoundManager::instance()->PlaySound(sound);
}

} // namespace

void TournamentUIManager::CloseTournament() {
    TournamentManager::selectedTournamentInstanceModel = nullptr;
    AppMainMenu::ShowScreen();
    Scenes::Unload(SceneName);
}

void TournamentUIManager::OpenTournamentWindow() {
    client->UpdateTournamentData();
    AnalyticsController::CustomEvent("ui", "userInteraction", {{"buttonID", "Tournament"}});
}

void TournamentUIManager::ShowTournamentWindow() {
    ShowEmptyList();
    for (const TournamentRow& row : client->data.Rows()) {
        if (row.instance) {
            // The handlers capture `row` by copy, because a tap comes long after the loop's
            // reference has ended.
            AddInstanceEntry(*tournamentEntryGrid, *row.instance,
                             Guard(this, [this, row] { OpenLeaderBoard(*row.instance); }));
        } else {
            AddBeforeStartEntry(*tournamentEntryGrid, row.tournament,
                                Guard(this, [this, row] { ShowTournamentInfoWindow(row.tournament); }),
                                Guard(this, [this, row] { BuyTicket(row.tournament); }));
        }
    }
    // The reward window is not in the group that ShowList hides, so it can lie over the list just
    // built.
    ShowRewards();
    // Built anew for what the service holds, the list opens at its top, resting on whole cards, rather than where the
    // rows that it held were scrolled to.
    if (ScrollView* const list = tournamentEntryGrid->Parent()->Get<ScrollView>()) list->SetVerticalPosition(1);
}

// Drops the rows before showing the window; ShowList alone brings the window back with the rows it
// already had.
void TournamentUIManager::ShowEmptyList() {
    tournamentEntryGrid->DestroyChildren();
    ShowList();
}

void TournamentUIManager::ShowList() {
    HideAllTournamentWindows();
    tournamentWindow->SetActive(true);
}

void TournamentUIManager::HideAllTournamentWindows() {
    for (Node* window : {tournamentWindow, leaderboardWindow, tournamentInfoWindow}) window->SetActive(false);
}

// Shows the old rows at once, then asks for new data, so the player does not wait on the
// leaderboard for the answer.
void TournamentUIManager::BackToTournametWindow() {
    TournamentManager::selectedTournamentInstanceModel = nullptr;
    ShowList();
    OpenTournamentWindow();
    PlaySound("ui_return");
}

void TournamentUIManager::BuyTicket(const TournamentModel& tournamentModel) {
    client->BuyTicket(tournamentModel);
}

// Shows just the first of the rewards owed. With three pending, the other two wait until this runs
// again, as it does at the end of each ShowTournamentWindow.
void TournamentUIManager::ShowRewards() {
    const std::vector<TournamentInstanceModel> pending = client->data.PendingRewards();
    if (pending.empty()) return;
    ShowRewardWindow(pending.front());
}

void TournamentUIManager::ShowRewardWindow(const TournamentInstanceModel& entry) {
    // A copy is kept because `entry` may belong to a list that is gone by the time the player
    // claims, as the one in ShowRewards is.
    m_pendingReward = entry;
    rewardBody->DestroyChildren();
    AddReward(*rewardBody, entry);
    tournamentRewardWindow->SetActive(true);
}

void TournamentUIManager::ClaimTornamentReward() {
    tournamentRewardWindow->SetActive(false);
    PlaySound("ui_confirm");
    // The exchange empties the member before the request goes out, so a second press finds nothing
    // and one showing of the window sends one claim.
    if (const auto reward = std::exchange(m_pendingReward, std::nullopt)) client->ClaimTornamentReward(*reward);
}

// Prepares the title, run cells, button and time, then requests the rows. The window itself is
// switched on by ShowLeaderBoard, which receives them.
void TournamentUIManager::OpenLeaderBoard(const TournamentInstanceModel& instance) {
    // The selection owns its own copy, so rebuilding the list does not affect it.
    TournamentManager::selectedTournamentInstanceModel = std::make_shared<TournamentInstanceModel>(instance);
    leaderboardTitle->SetText(CupName(instance.tournamentModel._id.oid, instance.tournamentModel.name));
    UpdatePlayerScores(instance);
    playButton->SetActive(instance.CanPlay());
    timeLeftGo->SetActive(!instance.IsFinished());
    // Worked out once, on opening, from the server's date rather than the device's clock; nothing
    // here counts it down.
    timeLeft->SetText(GetTimeLeftLabel(TournamentManager::serverDate, instance.end_date));
    client->LoadTournamentLeaderBoard(instance);
    PlaySound("ui_select");
}

void TournamentUIManager::UpdatePlayerScores(const TournamentInstanceModel& instance) {
    scoreCells->DestroyChildren();
    AddScoreCells(*scoreCells, instance);
}

void TournamentUIManager::ShowLeaderBoard(const std::vector<PlayerTournamentModel>& rows) {
    HideAllTournamentWindows();
    leaderboardWindow->SetActive(true);
    PopulateLeaderBoard(rows);
}

void TournamentUIManager::PopulateLeaderBoard(const std::vector<PlayerTournamentModel>& rows) {
    leaderboardGrid->DestroyChildren();
    int place = 0;
    // Places follow the order of `rows`, which must come sorted: the first gets 1, the second 2,
    // and equal scores still get different places.
    for (const PlayerTournamentModel& row : rows) AddLeaderboardEntry(*leaderboardGrid, row, ++place);
}

void TournamentUIManager::PlayTournament() {
    // Checked before anything else, so a refusal leaves the static match settings below untouched.
    if (GameSettings::user->deckStats.empty()) {
        AlertBox::Alert(Localized("NeedOneTrickOnDeckAlertTitle"), Localized("NeedOneTrickOnDeckAlertText"));
        return;
    }
    GameManager::SelectCommonGame();
    GameAppDirector::currentModeToSet = GameMode::Challenge;
    GameAppDirector::deckActor = {.type = ActorList::Tutorial};
    BaseGameController::isTutorial = true;
    TournamentManager::PlayTournamentAfterTricksSetup();
}

// Lists places from 1 up to the first that pays nothing: if 1 to 3 pay and 4 does not, there are
// three rows. Paid places must therefore run without a gap. The window opens over whichever one is
// showing, which stays active.
void TournamentUIManager::ShowTournamentInfoWindow(const protocol::TournamentTerms& terms) {
    m_infoOfInstance = false;
    infoRows->DestroyChildren();
    for (int place = 1; terms.Pays(place); ++place) AddInfoEntry(*infoRows, terms, place);
    tournamentInfoWindow->SetActive(true);
}

void TournamentUIManager::ShowTournamentInfo() {
    PlaySound("ui_select");
    // An instance must be selected by now, since the pointer is dereferenced; OpenLeaderBoard sees
    // to that.
    ShowTournamentInfoWindow(*TournamentManager::selectedTournamentInstanceModel);
    // Set after the call, because ShowTournamentInfoWindow resets the flag to false.
    m_infoOfInstance = true;
}

void TournamentUIManager::CloseTournamentInfo() {
    // The third lesson starts only when the prizes were opened from a leaderboard, the second
    // lesson has been played and the third has not.
    if (m_infoOfInstance && TutorialManager::IsTutorialAlreadyPlayed("Tutorial Tournament 2") &&
        !TutorialManager::IsTutorialAlreadyPlayed("Tutorial Tournament 3")) {
        TutorialManager::CallTutorial(this, "Tutorial Tournament 3");
    }
    tournamentInfoWindow->SetActive(false);
    PlaySound("ui_return");
}

void TournamentUIManager::OpenTrophyRoomWindow() {
    client->LoadTrophyRoom();
    PlaySound("ui_confirm");
}

// Nodes and references are renewed together and in the same order, so an index into the vector
// stands for the trophy at that position. A trophy whose tournament is not among those known is
// still shown, with an empty name.
void TournamentUIManager::UpdateTrophies(const std::vector<TournamentTrophyEntry>& trophies) {
    trophyList->DestroyChildren();
    tournamentTrophyUIEntryList.clear();
    const std::vector<TournamentModel>& known = client->data.tournaments;
    for (const TournamentTrophyEntry& trophy : trophies) {
        const auto tournament =
            std::ranges::find(known, protocol::OIdModel{trophy.tournament_id}, &TournamentModel::_id);
        Node& entry = AddTrophyEntry(*trophyList, trophy,
                                     tournament == known.end() ? "" : CupName(tournament->_id.oid, tournament->name),
                                     trophyPlaces);
        entry.SetActive(false);
        tournamentTrophyUIEntryList.emplace_back(entry);
    }
}

// Relies on UpdateTrophies having made the rows hidden, and activates just the first. The trophy
// window opens only with at least one row, which StepTrophy needs.
void TournamentUIManager::ShowTrophyRoomWindow() {
    currentTrophyIndex = 0;
    if (!tournamentTrophyUIEntryList.empty()) tournamentTrophyUIEntryList[0]->SetActive(true);
    (tournamentTrophyUIEntryList.empty() ? noTrophyRoomWindow : trophyRoomWindow)->SetActive(true);
    tournamentWindow->SetActive(false);
}

void TournamentUIManager::StepTrophy(int step) {
    const int count = static_cast<int>(tournamentTrophyUIEntryList.size());
    tournamentTrophyUIEntryList[currentTrophyIndex]->SetActive(false);
    // Adding `count` keeps the left side of `%` from going negative: with 5 trophies, stepping
    // back from 0 gives (0 - 1 + 5) % 5 = 4, and forward from 4 gives 10 % 5 = 0. `count` must not
    // be zero.
    currentTrophyIndex = (currentTrophyIndex + step + count) % count;
    tournamentTrophyUIEntryList[currentTrophyIndex]->SetActive(true);
    PlaySound("ui_select");
}

void TournamentUIManager::CloseTrophyRoomWindow() {
    trophyRoomWindow->SetActive(false);
    // ShowTrophyRoomWindow hid the list's window, so it has to be shown again; its rows are still
    // there and no request is made.
    ShowList();
    PlaySound("ui_return");
}

void TournamentUIManager::CloseNoTrophyRoomWindow() {
    noTrophyRoomWindow->SetActive(false);
    ShowList();
    PlaySound("ui_return");
}

} // namespace QovGameLogic
