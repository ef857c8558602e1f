#pragma once

#include "game/competitions/ticket_tournaments/tournament_models.h"
#include "protocol/paid.h"

namespace QovGameLogic {

class TournamentUIManager;

/// The client of the ticket tournaments. It lives in their scene, and tells the windows what to show.
class TournamentManager : public Component {
public:
    static inline Ref<TournamentManager> instance;
    static inline const StartState instanceAtStart{instance};
    /// The instance whose leaderboard was opened last. While it is set, the results send a deck's score there and the
    /// main menu reopens the tournaments.
    static inline std::shared_ptr<TournamentInstanceModel> selectedTournamentInstanceModel;
    static inline const StartState selectedTournamentInstanceModelAtStart{selectedTournamentInstanceModel};
    /// The server's time at the last refresh.
    static inline DateTime serverDate;
    static inline const StartState serverDateAtStart{serverDate};
    /// The preference that counts the first places claimed.
    static constexpr const char* WinsKey = "TA";

    void Wake() override;

    /// Asks for everything again, and then shows the list or the error.
    void UpdateTournamentData();
    void BuyTicket(const TournamentModel& tournamentModel);
    void LoadTournamentLeaderBoard(const TournamentInstanceModel& tournament);
    void ClaimTornamentReward(const TournamentInstanceModel& tournament);
    void LoadTrophyRoom();

    static void PlayTournamentAfterTricksSetup();
    /// The same match, with the player's deck as it stands.
    static void PlayTournament();
    /// For the selected instance. Without an entry in it nothing is sent.
    static void AddPlayerTournamentScore(int score);

    TournamentData data;
    Ref<TournamentUIManager> windows;

private:
    Routine Refresh();
    void OnClaimed(const TournamentInstanceModel& tournament,
                   const protocol::Paid<protocol::TournamentRewardModel>& reward);
};

} // namespace QovGameLogic
