#pragma once

#include "game/competitions/ticket_tournaments/tournament_models.h"
#include "game/competitions/ticket_tournaments/tournament_ui_entries.h"
#include "game/data/tournament_trophy_entry.h"

namespace nd {
class Text;
}

namespace QovGameLogic {

class TournamentManager;

/// The windows of the ticket tournaments, which lie over the main menu.
class TournamentUIManager : public Component {
public:
    static constexpr const char* SceneName = "Tournament";

    void Start() override { OpenTournamentWindow(); }
    /// Leaves for the menu.
    static void CloseTournament();

    // The list.
    /// Asks the service, which then calls one of the next two.
    void OpenTournamentWindow();
    void ShowTournamentWindow();
    void ShowEmptyList();
    void ShowList();
    void BackToTournametWindow();
    void BuyTicket(const TournamentModel& tournamentModel);

    // The reward window shows the first reward that is owed.
    void ShowRewards();
    void ShowRewardWindow(const TournamentInstanceModel& entry);
    void ClaimTornamentReward();

    // One instance.
    void OpenLeaderBoard(const TournamentInstanceModel& instance);
    /// The player's own runs, one cell for each that the instance allows.
    void UpdatePlayerScores(const TournamentInstanceModel& instance);
    void ShowLeaderBoard(const std::vector<PlayerTournamentModel>& rows);
    void PopulateLeaderBoard(const std::vector<PlayerTournamentModel>& rows);
    static void PlayTournament();

    // The prizes of each place.
    void ShowTournamentInfoWindow(const protocol::TournamentTerms& terms);
    void ShowTournamentInfo();
    void CloseTournamentInfo();

    void OpenTrophyRoomWindow();
    /// Makes one hidden row for each trophy.
    void UpdateTrophies(const std::vector<TournamentTrophyEntry>& trophies);
    /// The first trophy, or the window that says there are none.
    void ShowTrophyRoomWindow();
    void NextTrophy() { StepTrophy(1); }
    void LastTrophy() { StepTrophy(-1); }
    void CloseTrophyRoomWindow();
    void CloseNoTrophyRoomWindow();

    Ref<TournamentManager> client;
    Ref<Node> tournamentWindow, leaderboardWindow, tournamentInfoWindow, tournamentRewardWindow;
    Ref<Node> trophyRoomWindow, noTrophyRoomWindow;
    Ref<Node> tournamentEntryGrid, leaderboardGrid, scoreCells, infoRows, trophyList, rewardBody;
    Ref<Node> playButton, timeLeftGo;
    /// Of each trophy that `trophyList` shows, laid out for the room that the screen leaves it.
    TrophyPlaces trophyPlaces;
    Ref<Text> leaderboardTitle, timeLeft;

private:
    void HideAllTournamentWindows();
    void StepTrophy(int step);

    std::optional<TournamentInstanceModel> m_pendingReward;
    /// The prizes were opened from a leaderboard, whose lesson may go on.
    bool m_infoOfInstance = false;
    std::vector<Ref<Node>> tournamentTrophyUIEntryList;
    int currentTrophyIndex = 0;
};

} // namespace QovGameLogic
