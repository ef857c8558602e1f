// What the results send to the service and record: challenges, statistics, achievements and analytics.

#include "game/modes/results/app_game_status.h"

#include "engine/ui/text.h"
#include "game/backend/backend_controller.h"
#include "game/backend/network_manager.h"
#include "game/competitions/achievements/achievment_manager.h"
#include "game/competitions/tournaments/tournament_manager.h"
#include "game/data/game_settings.h"
#include "game/data/player_standing.h"
#include "game/match/combo/combo_badge.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_app_director.h"
#include "game/modes/results/game_results_model.h"
#include "game/progression/champions/champion_manager.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

using Achievments = AchievmentManager::Achievments;
using platform::Preferences;

/// Records do not carry the player's own picture.
constexpr const char* PlaceholderAvatar = "https://neverdrop.example/avatar.png";
// Key under which the running count of quick wins is kept in the preferences. HandleAchievment
// both reads and writes it, so a changed key would start every player's streak again from nothing.
constexpr const char* WinStreakKey = "CQ";
// The win that brings the streak to this number unlocks Win3Quick.
constexpr int StreakToUnlock = 3;

// Does nothing when there is no AchievmentManager, so results can be handled without one. Each
// listed achievement gets the same call, and a caller may name several tiers at once.
void Unlock(std::initializer_list<Achievments> earned) {
    AchievmentManager* const manager = AchievmentManager::Instance();
    if (!manager) return;
    for (const Achievments achievement : earned) manager->UnlockAchievment(achievement, 100);
}

// Ids come in the order of deckStats, with repeats kept. GenerateChallengeObject uses the one list
// both as the challenge's tricklist and as the source of the levels, which keeps the two in step.
std::vector<int> GeneratePlayerDeck() {
    std::vector<int> ids;
    for (const CardPtr& card : GameSettings::user->deckStats) ids.push_back(card->trick->id);
    return ids;
}

// Entry i is the player's own level for trick i of the given list, so the result has the same
// length and order. An empty list gives no levels.
std::vector<int> GenerateDeckLevel(const std::vector<int>& trickList) {
    std::vector<int> levels;
    for (const int id : trickList) levels.push_back(GameSettings::user->GetTrickLevel(id));
    return levels;
}

// ObjectID wins when it is filled; otherwise the id comes from _id. The result refers into the
// challenge passed in, so that challenge must outlive it: a temporary would leave the reference
// dangling.
const std::string& IdOf(const Challenge& challenge) {
    return challenge.ObjectID.empty() ? challenge._id.oid : challenge.ObjectID;
}

} // namespace

// Describes the player's side for both a new challenge and an answer. The caller passes the tricks
// that were played, because an answer is played with the challenger's tricks and not with the
// player's own deck. Score and grades come from the copies taken on opening, which a running
// replay does not alter.
PlayerChallenge AppGameStatus::DescribeOwnRun(const std::vector<int>& trickList) const {
    const Profile& user = *GameSettings::user;
    return {.name = user.name,
            .backendId = BackendController::BackendId,
            .level = user.level(),
            .avatar = PlaceholderAvatar,
            .actor = {user.cosmeticProfile},
            .tricklevel = GenerateDeckLevel(trickList),
            .mementos = m_grades,
            .score = m_score};
}

// One test, whether a friend's backend id is set, decides three fields together: with a friend,
// challenged holds just that id, the status is OpenToFriend and isFriend is true; without one,
// challenged stays empty and the status is Open. They must agree, so change them together.
Challenge AppGameStatus::GenerateChallengeObject() const {
    const std::vector<int> deck = GeneratePlayerDeck();
    const std::string& friendId = GameAppDirector::socialNetworkFriendBackendId;
    const bool toFriend = !friendId.empty();
    return {.challenger = DescribeOwnRun(deck),
            .challenged = toFriend ? std::optional(PlayerChallenge{.backendId = friendId}) : std::nullopt,
            .tricklist = deck,
            .arena = GameSettings::user->profileSceneId,
            .status = toFriend ? Challenge::OpenToFriend : Challenge::Open,
            .isFriend = toFriend};
}

// The answer keeps the challenger, arena, clone count and friend flag of the received challenge
// and puts the player in as the challenged side. The status is the outcome as StatusOfAnswer gives
// it, and both BackAfterLoss and ShowAnswerRewards read it again later.
Challenge AppGameStatus::GenerateChallengedObject(int challenge_result) const {
    return {.ObjectID = IdOf(m_json),
            .challenger = m_json.challenger,
            .challenged = DescribeOwnRun(m_match->challengerTricks),
            .tricklist = m_match->challengerTricks,
            .arena = m_json.arena,
            .cloneCount = m_json.cloneCount,
            .status = challenge_result,
            .isFriend = m_json.isFriend};
}

void AppGameStatus::SendNewChallenge() {
    // A refusal shows the error message even when the screen has gone; just the headline needs the
    // screen.
    const auto refused = Keep(this, [this](const auto&) {
        if (!IsDestroyed()) ShowHeadline("ResultsNotSent");
        AdvertisingController::ShowErrorMessage();
    });
    const auto sent = Guard(this, [this](const std::string* reply) {
        // A time-out, which has raised its own alert.
        if (!reply) return ShowHeadline("ResultsNotSent");
        Log::Info("Desafio Enviado: " + *reply);
    });
    BackendController::Call(protocol::functions::CreateChallenge, sent, GenerateChallengeObject(), true, refused);
}

// HandleTournament calls this only after the rival's score is beaten. The running tournament is
// captured when the score is sent, so the event names that one even if RunningTournament changes
// before the reply. The callback uses nothing of the screen and so needs no check that it still
// exists.
void AppGameStatus::SendTournamentScore() {
    const auto running = Tournament::TournamentManager::RunningTournament;
    Tournament::TournamentManager::AddPlayerTournamentScore(m_score, [running](const auto&) {
        AnalyticsController::CustomBusinessEvent("tournamentPlayComplete", "Play Tournament",
                                                 {{"tournamentInstanceID", running->_id.oid}});
    });
}

void AppGameStatus::AnswerChallengeReceived(const Challenge& challengeObj) {
    // The status is copied into the callback, because challengeObj is a reference that may be gone
    // when the reply comes.
    const auto paid = Keep(this, [this, status = challengeObj.status](const MatchReply* reward) {
        // Without a reward nothing is added, saved or shown.
        if (!reward) return;
        Log::Info("Desafio Respondido: " + ToJson(*reward).Dump());
        // The reply has shown the balances and experience that the service holds, the winnings in them. These fly in
        // at the menu, so the shown figures leave them out until they land; held back here, and not by the menu,
        // because a slow reply may come after the menu has flown in the last ones.
        Profile& user = *GameSettings::user;
        // These sums stand before the IsDestroyed check below, so the winnings are booked and
        // saved even if the player has already left the results. Only the display on the tiles
        // depends on the screen.
        user.coinsWon += reward->sc;
        user.xpWon += reward->xp;
        // The cast drops any fraction, so 12.5 counts as 12. ShowAnswerRewards casts the same way,
        // which keeps the tile equal to what is booked here.
        user.repWon += static_cast<int>(reward->CurrentReputation);
        PlayerStanding::Show();
        GameSettings::SaveData();
        if (!IsDestroyed()) ShowAnswerRewards(*reward, status);
    });
    // A copy, since the parameter is const and BackAfterLoss may pass an answer it still reads
    // afterwards.
    Challenge answer = challengeObj;
    // The service finds the challenge by its ObjectID.
    answer._id = {};
    NetworkManager::instance()->AnswerChallenge(paid, answer);
}

// Sends just the challenge's id. Unlike an answer, the reply adds nothing to coinsWon, xpWon or
// repWon, and ShowSeenRewards writes the amounts straight onto the tiles with no tokens flying in.
void AppGameStatus::MarkAsRead() {
    // The reply has shown the balances and experience that the service holds, the seen match's winnings in them.
    const auto paid = Keep(this, [this](const MatchReply* reward) {
        if (!reward) return;
        Log::Info("Desafio Visto: " + ToJson(*reward).Dump());
        if (!IsDestroyed()) ShowSeenRewards(*reward);
    });
    BackendController::Call(protocol::functions::MarkAsRead, paid, {.ObjectID = IdOf(m_json)});
}

// The score is a parameter because it is not always m_score: for a seen challenge it is the score
// the player set as challenger. A seen challenge also passes false for isQuickChallenge, which
// leaves the streak alone.
void AppGameStatus::HandleFinishChallengeServices(Enums::ResultTypes resultType, int score, bool isQuickChallenge) {
    UpdateStatistic(resultType, score);
    HandleAchievment(resultType, m_json, isQuickChallenge);
}

void AppGameStatus::UpdateStatistic(Enums::ResultTypes resultType, int score) {
    NetworkManager::instance()->UpdateStatistics({resultType, StatisticManager::CalculatePrecision(m_grades), score});
}

// Static, so it works from its arguments and the stored streak alone. Wins against friends are
// handled before the quick-challenge test, and so they count for seen challenges as well.
void AppGameStatus::HandleAchievment(Enums::ResultTypes resultType, const Challenge& json, bool isQuickChallenge) {
    const bool won = resultType == Enums::ResultTypes::Win;
    if (won && json.isFriend) Unlock({Achievments::WinOnFace, Achievments::Win10OnFace, Achievments::Win50OnFace});
    if (!isQuickChallenge) return;
    // A draw ends the streak just as a loss does.
    if (!won) return Preferences::SetInt(WinStreakKey, 0);

    Unlock({Achievments::Win10Quick, Achievments::Win50Quick});
    // The stored count goes 0, 1, 2 over the first two wins. The third makes 3, which unlocks the
    // achievement and leaves 2 stored, so a fourth win in a row takes the unlock path again until
    // a draw or loss stores 0.
    const int streak = Preferences::GetInt(WinStreakKey) + 1;
    streak < StreakToUnlock ? Preferences::SetInt(WinStreakKey, streak) : Unlock({Achievments::Win3Quick});
}

// The score is saved on a loss too; PlayerWin is called for a win alone.
void AppGameStatus::RecordChampionResult(bool won) {
    const auto challenge = ChampionManager::ChampionTrick;
    if (won) ChampionManager::PlayerWin(m_score);
    challenge->SavePlayerResult(m_score);
    // Counts as flawless when the combo reaches the trick's number of movements: with 12
    // movements, a combo of 12 passes and 11 does not. The perfect test below uses the same bound
    // on its own counter.
    challenge->SavePlayerResultNoMiss(m_match->movementComboCount >= m_match->TotalTrickMovments);
    const bool allPerfect = m_match->movementComboPerfectCount >= m_match->TotalTrickMovments;
    allPerfect ? comboBadgeUI->HandlePerfectCombo() : comboBadgeUI->HandleDisableCombo();
}

// Two events go out: the first has the outcome and tap counters but no level id, the second is the
// one that names the level.
void AppGameStatus::SendChampionAnalytics(int goal, bool won, int stars) {
    const int number = ChampionManager::ChampionTrick->Id;
    const AnalyticsData outcome{
        {"goal", goal}, {"score", ToText(m_score)}, {"result", won ? "win" : "lose"}, {"stars", stars}};
    AnalyticsController::CustomEvent("progression", "championsLevelComplete", WithCounters(outcome), true);
    AnalyticsController::CustomBusinessEvent("championsLevelComplete", ToText(number), {{"levelID", number}});
}

void AppGameStatus::HandlerQuickChallengeAnalytics(int challenge_result) {
    // The status names the winner from the challenge's point of view. The player is the challenged
    // side here, so ChallengedWon reads as a win, and whatever is neither that nor a draw reads as
    // a loss.
    const char* result = challenge_result == Challenge::ChallengedWon ? "Win"
                         : challenge_result == Challenge::Draw        ? "Draw"
                                                                      : "Loss";
    AnalyticsController::CustomEvent("progression", "quickChallengeComplete",
                                     {{"challengerID", m_json.challenger.backendId},
                                      {"goal", m_json.challenger.score},
                                      {"score", m_score},
                                      {"result", result},
                                      {"rewardCoin", m_layout->coinsEarned->GetText()},
                                      {"rewardEXP", m_layout->xpEarned->GetText()}});
}

// Takes the list by value and appends to it, so the caller's own entries come first and its list
// stays unchanged.
AnalyticsData AppGameStatus::WithCounters(AnalyticsData data) const {
    const BaseGameController& match = *m_match;
    data.insert(data.end(), {{"regular", match.RegularJungles},
                             {"excelente", match.ExcelenteJungles},
                             {"perfect", match.PerfectJungles},
                             {"missJunggleLate", match.MissJungleLate},
                             {"missJunggleWrong", match.MissJungleWrong},
                             {"missTrickSpecial", match.MissTrickSpecial},
                             {"missTrickStall", match.MissTrickStall},
                             {"missStall", match.MissStall}});
    return data;
}

} // namespace QovGameLogic
