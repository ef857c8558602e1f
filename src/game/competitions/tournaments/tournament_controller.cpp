/*
 * Runs the cups' screen from loading to prize. Load fetches the tournaments and the player's
 * entries, and BuildCards makes a card for each listed one; a tap on a card then leads to joining,
 * playing or the ranking, from which a prize is claimed. A match is handed over through static
 * fields: Play sets them before loading the game scene, and Load takes the running tournament back
 * on return to open its ranking. Replies from the service may come after the screen has closed, so
 * the handlers are tied to its life.
 */
#include "game/competitions/tournaments/tournament_controller.h"

#include "game/app/transition/loading_controller.h"
#include "game/backend/connection_alert.h"
#include "game/competitions/daily_goals/daily_challenge_controller.h"
#include "game/competitions/tournaments/tournament_ranking_controller.h"
#include "game/competitions/tournaments/tournament_ui.h"
#include "game/competitions/widgets/entry_price.h"
#include "game/data/game_settings.h"
#include "game/economy/bags/lootbox_controller.h"
#include "game/kit/kit.h"
#include "game/match/controllers/tournament_game_controller.h"
#include "game/match/game_app_director.h"
#include "game/match/game_manager.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/effects/juiciness_utility.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/modals/modal_message_controller.h"
#include "game/ui/sound/sound_manager.h"
#include "game/ui/status_bar/profile_view.h"
#include "platform/preferences.h"

namespace QovGameLogic::Tournament {

using Enums::TournamentUITypes;

namespace {

constexpr float SecondMessageDelay = 0.5f;
constexpr float FlightDelay = 0.1f;
constexpr int CoinParticles = 20;

EntryPrice PriceOf(const TournamentModel& tournament) {
    return {tournament.sc_ticket_price, tournament.hc_ticket_price};
}

// The id reported is that of the instance, not the `tournament_id` that a join request is sent
// with.
void Report(std::string_view event, std::string_view type, const std::string& instanceId) {
    AnalyticsController::CustomBusinessEvent(event, type, {{"tournamentInstanceID", instanceId}});
}

} // namespace

void TournamentController::Show() {
    Scenes::Load(SceneName);
}

void TournamentController::BackToMenu() {
    LoadingController::AnimationIn("MainMenu");
}

void TournamentController::Start() {
    SoundManager::instance()->PlayMusic("menu_loop_1");
    // The missing key marks a first visit; Introduce writes it, so the introduction is given once.
    if (!platform::Preferences::HasKey(UnlockKey)) Introduce();
    AnalyticsController::CustomEvent("Tap", "Tournament");
    StartRoutine(Load());
}

void TournamentController::Introduce() {
    ModalMessageController::ShowInterstitial(Localized("OkAlert"), "Tournament_UnlockedDescription_01",
                                             Guard(this, [this] { StartRoutine(ShowSecondMessage()); }));
    const int level = GameSettings::user->level();
    AnalyticsController::CustomEvent("unlock", "newUnlock", {{"name", "tournament"}, {"level", level}});
    // Saved while the first message is still up, so leaving before the second does not bring the
    // introduction back. The value kept is the level at which it was given.
    platform::Preferences::SetInt(UnlockKey, level);
    platform::Preferences::Save();
}

// Started by the first message's button, when that message may still be on screen. It waits for
// the message to go, then half a second more, before showing the next.
Routine TournamentController::ShowSecondMessage() {
    while (ModalMessageController::IsVisible()) co_await NextFrame();
    co_await Seconds(SecondMessageDelay);
    ModalMessageController::ShowInterstitial("OK", "Tournament_UnlockedDescription_02");
}

Routine TournamentController::Load() {
    // Taken and cleared before the first wait, so the ranking opens once after a match and not
    // again on the next visit.
    const std::shared_ptr<TournamentModel> justPlayed = std::exchange(TournamentManager::RunningTournament, nullptr);
    co_await Scenes::LoadAdditive(ProfileView::SceneName);

    // Shared by both requests: one failure is enough to end the wait below, whichever answer comes
    // first.
    const Action fail = Guard(this, [this] { m_loadFailed = true; });
    TournamentManager::GetTournamentInstances(
        Guard(this, [this](const TournamentManager::Tournaments& list) { m_tournamentInstances = list; }), fail);
    TournamentManager::GetPlayerTournaments(
        Guard(this, [this](const TournamentManager::Entries& list) { m_playerTournaments = list; }), fail);
    while (!m_loadFailed && !(m_tournamentInstances && m_playerTournaments)) co_await NextFrame();

    // The loading cover is lifted in both outcomes, so that the connection alert can be seen too.
    // After a failure no cards are built.
    LoadingController::AnimationOut();
    if (m_loadFailed) co_return ConnectionAlert::Show({});
    BuildCards();
    // Comes after BuildCards, so the list is ready behind the ranking when the player goes back.
    if (justPlayed) ShowRanking(*justPlayed);
}

// Needs both lists loaded, as it dereferences them; Load calls it only once they are.
void TournamentController::BuildCards() {
    const float reputation = GameSettings::user->Reputation;
    for (const ListedTournament& listed : ListTournaments(*m_tournamentInstances, *m_playerTournaments, reputation)) {
        auto& card =
            TournamentUI::Create(*m_tournamentRoot, kit::FullWidth(*m_tournamentRoot, TournamentUI::Height), true);
        card.Initialize(listed.tournament, listed.state, Bind(this, &TournamentController::OnCardClick),
                        Bind(m_tournamentRanking, &TournamentRankingController::UpdateToClaim));
        // Kept so that OnRevealClosed can find a claimed instance's card.
        m_tournaments.emplace_back(card);
    }
    kit::Stagger(*m_tournamentRoot);
}

// Claim and Score both open the ranking. Play also needs the player's entry, and without one the
// tap does nothing, as in a state not named here.
void TournamentController::OnCardClick(const TournamentModel& tournament, TournamentUITypes state) {
    if (state == TournamentUITypes::Claim || state == TournamentUITypes::Score) return ShowRanking(tournament);
    if (state == TournamentUITypes::Join) return Join(tournament);
    const PlayerTournament* entry = FindEntry(*m_playerTournaments, tournament);
    if (state == TournamentUITypes::Play && entry) Play(tournament, *entry);
}

void TournamentController::ShowRanking(const TournamentModel& tournament) {
    m_tournamentRanking->Show(tournament, Bind(this, &TournamentController::Claim));
}

// The balance is checked before the request, so a player who cannot pay sends none. The fee is
// announced only on the service's success.
void TournamentController::Join(const TournamentModel& tournament) {
    if (!PriceOf(tournament).CheckBalances()) return;
    // Holds a reference to the screen instead of a bare `this`, and a copy of the tournament,
    // because the reply may outlive both the screen and the card.
    const auto answered = [screen = Ref{this}, tournament](const TournamentSubscriptionResult& result) {
        // The card's instance may have ended, and the service have entered the player into the next.
        const TournamentModel& joined = result.Tournament.value_or(tournament);
        // The service has taken the fee even where the player has left the screen meanwhile.
        if (result.Status == protocol::TournamentSubscriptionStatus::Success && result.PlayerTournament)
            PriceOf(joined).AnnouncePaid();
        if (screen) screen->OnSubscription(joined, result);
    };
    TournamentManager::TournamentSubscription(tournament.tournament_id, answered);
}

void TournamentController::OnSubscription(const TournamentModel& tournament,
                                          const TournamentSubscriptionResult& result) {
    using Status = protocol::TournamentSubscriptionStatus;
    // The service can refuse for money even though Join's own check passed, so the check is run
    // again on this answer.
    if (result.Status == Status::NotEnoughtMoney) PriceOf(tournament).CheckBalances();
    if (result.Status == Status::NotAvaibleRepInsuficient) {
        Report("tournamentJoinDecline", "Join Tournament", tournament._id.oid);
    }
    // Both a success and an entry are needed; otherwise nothing is recorded as joined and no match
    // starts.
    if (result.Status != Status::Success || !result.PlayerTournament) return;

    Report("tournamentJoinAccept", "Join Tournament", tournament._id.oid);
    DailyChallengeController::TaskCompletion({{"Daily_JoinTournament", 1}});
    // Added to the loaded list so that FindEntry finds it from now on without another request.
    m_playerTournaments->push_back(*result.PlayerTournament);
    Play(tournament, *result.PlayerTournament);
}

// The settings are static and outlive this screen, so all of them are set before the game scene is
// loaded, overwriting what an earlier match left.
void TournamentController::Play(const TournamentModel& tournament, const PlayerTournament& entry) {
    BaseGameController::isTutorial = false;
    GameManager::GameControllerType = GameControllerTypes::Tournament;
    // The mode that the last match asked for would otherwise stay, and a champions' challenge before this match would
    // have its results lead to the champions' map and spend an energy.
    GameAppDirector::currentModeToSet = GameMode::Tournament;
    TournamentGameController::TournamentState = TournamentGameController::TournamentStates::Showing;
    // Load reads this back after the match to open this tournament's ranking.
    TournamentManager::RunningTournament = std::make_shared<TournamentModel>(tournament);
    TournamentManager::RunningPlayerTournament = std::make_shared<PlayerTournament>(entry);
    LoadingController::AnimationIn("GameScene");
}

void TournamentController::Claim(const TournamentModel& tournament) {
    const PlayerTournament* entry = FindEntry(*m_playerTournaments, tournament);
    if (!entry) return;
    // The instance's id is copied into the handler, as it is needed again when the reveal closes,
    // well after this call has returned.
    const auto reveal = [this, id = tournament._id.oid](const TournamentManager::Reward& reward) {
        // The reply has shown the balances and the experience with the prize in them.
        m_gemsInFlight += reward.gems;
        // A reward without a bag is shown as an empty one, so gems alone take the same path and
        // OnRevealClosed still runs.
        LootboxController::instance()->ShowPrizes(reward.bag.value_or(protocol::NamedBagPrize{}),
                                                  Localized("Trophy Bag"), LootBoxInfo::Common("levelUp"),
                                                  Guard(this, [this, id] { OnRevealClosed(id); }), false, true);
    };
    TournamentManager::ClaimTournamentReward(entry->_id.oid, Guard(this, reveal));
}

// Hides the ranking and removes the claimed card before the flights start, so they cross the list
// and the prize cannot be claimed from that card again.
void TournamentController::OnRevealClosed(const std::string& instanceId) {
    ProfileView::Refresh();
    m_tournamentRanking->Hide();
    for (const Ref<TournamentUI>& card : m_tournaments) {
        // References to cards destroyed earlier stay in the vector, hence the test before each
        // use.
        if (card && card->GetModel()._id.oid == instanceId) card->node().Destroy();
    }

    const Vec3 start = dropParticlesStartPosition->Position();
    JuicinessUtility::SpawnGems({.amount = m_gemsInFlight,
                                 .startPoint = start,
                                 .endPoint = ProfileView::gemsTranform->Position(),
                                 .parent = node(),
                                 .onStartCallback = Bind(this, &TournamentController::ShowPaidGems),
                                 .initDelay = FlightDelay});
    // The coins are for show: 20 are asked for whatever the prize was, while the gem flight is
    // given the amount won.
    JuicinessUtility::SpawnCoins({.amount = CoinParticles,
                                  .startPoint = start,
                                  .endPoint = ProfileView::coinsTranform->Position(),
                                  .parent = node(),
                                  .endCallback = Bind(this, &TournamentController::ShowPaidCoins),
                                  .initDelay = FlightDelay});
    // Reported when the reveal closes, not when the service answers the claim.
    Report("tournamentClaimReward", "Claim Tournament", instanceId);
}

void TournamentController::ShowPaidCoins() {
    ProfileView::Refresh();
}

// Runs as the gem flight starts. The count is cleared before the refresh, so a later claim starts
// adding from zero.
void TournamentController::ShowPaidGems() {
    m_gemsInFlight = 0;
    ProfileView::Refresh();
}

} // namespace QovGameLogic::Tournament
