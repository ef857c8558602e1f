#pragma once

#include "game/competitions/tournaments/tournament_listing.h"

namespace QovGameLogic {
class TournamentRankingController;
class TournamentUI;
} // namespace QovGameLogic

namespace QovGameLogic::Tournament {

/// The screen of the live tournaments. It replaces the main menu.
class TournamentController : public Component {
public:
    static constexpr const char* SceneName = "EventsScene";
    /// Present once the coach has introduced the tournaments.
    static constexpr const char* UnlockKey = "UNLOCK_TOURNAMENT";

    static void Show();
    static void BackToMenu();

    void Start() override;

    Ref<Node> m_tournamentRoot;
    Ref<TournamentRankingController> m_tournamentRanking;
    Ref<Node> dropParticlesStartPosition;

private:
    void Introduce();
    Routine ShowSecondMessage();
    Routine Load();
    void BuildCards();
    void OnCardClick(const TournamentModel& tournament, Enums::TournamentUITypes state);
    void ShowRanking(const TournamentModel& tournament);
    void Join(const TournamentModel& tournament);
    void OnSubscription(const TournamentModel& tournament, const TournamentSubscriptionResult& result);
    static void Play(const TournamentModel& tournament, const PlayerTournament& entry);
    void Claim(const TournamentModel& tournament);
    void OnRevealClosed(const std::string& instanceId);
    void ShowPaidCoins();
    void ShowPaidGems();

    std::optional<TournamentManager::Tournaments> m_tournamentInstances;
    std::optional<TournamentManager::Entries> m_playerTournaments;
    bool m_loadFailed = false;
    std::vector<Ref<TournamentUI>> m_tournaments;
    /// Claimed and paid, but still on their way to the status bar.
    int m_gemsInFlight = 0;
};

} // namespace QovGameLogic::Tournament
