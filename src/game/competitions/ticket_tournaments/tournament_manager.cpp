/*
 * Runs the ticket tournaments: it fetches their data, sells tickets, shows leaderboards, claims
 * rewards, starts the match and sends in its score. UpdateTournamentData starts the Refresh
 * routine, which gathers four replies and publishes them together before the window is shown.
 * Buying and claiming answer later through callbacks, and lead back to OpenTournamentWindow. The
 * score goes to the entry in selectedTournamentInstanceModel, which must be set by then.
 */
#include "game/competitions/ticket_tournaments/tournament_manager.h"

#include "game/app/transition/loading_controller.h"
#include "game/backend/backend_controller.h"
#include "game/backend/connection_alert.h"
#include "game/competitions/achievements/achievment_manager.h"
#include "game/competitions/ticket_tournaments/tournament_ui_manager.h"
#include "game/competitions/widgets/ask_function.h"
#include "game/competitions/widgets/entry_price.h"
#include "game/data/game_settings.h"
#include "game/economy/bags/lootbox_controller.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_app_director.h"
#include "game/match/game_manager.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/sound/sound_manager.h"
#include "game/ui/status_bar/profile_view.h"
#include "platform/preferences.h"

#include <algorithm>

namespace QovGameLogic {

namespace {

using platform::Preferences;
using Entries = std::vector<PlayerTournamentModel>;
using Reward = protocol::Paid<protocol::TournamentRewardModel>;

/// One refresh's replies. They may outlive the routine that waits for them.
struct Replies {
    std::int64_t time = 0;
    TournamentData data;
    // Rises with each request and falls with each stored reply. A failed request does not lower it
    // but sets the flag below, so a wait must test both.
    int awaited = 0;
    bool failed = false;
};

// The target must be a member of the same Replies: the store callback holds the shared pointer,
// and that keeps the referenced target alive until a late reply is written.
template <class Reply, class Function>
void AskInto(const std::shared_ptr<Replies>& replies, Reply& target, const Function& function,
             const typename Function::Argument& argument = {}) {
    // Counted before the request goes out, so that a reply given at once would bring the count
    // back to 0 and not to -1.
    ++replies->awaited;
    const auto store = [replies, &target](const Reply& reply) {
        target = reply;
        --replies->awaited;
    };
    AskFunction<Reply>(function, argument, store, [replies] { replies->failed = true; });
}

void CallLessonOnce(Component* caller, const char* lesson) {
    if (!TutorialManager::IsTutorialAlreadyPlayed(lesson)) TutorialManager::CallTutorial(caller, lesson);
}

// Replaces the whole trophy list before calling onRead, so the callback can read the new one. A
// record that does not parse gives an empty list.
void ReadTrophies(bool showLoading, Action onRead) {
    const auto store = [onRead](const UserData& data) {
        using Trophies = std::vector<TournamentTrophyEntry>;
        const auto stored = data.find("trophies");
        GameSettings::trophys =
            ParseRecord<Trophies>(stored == data.end() ? "" : stored->second.Value).value_or(Trophies{});
        Answer(onRead);
    };
    BackendController::LoadPlayerTitleData({"trophies"}, store, showLoading);
}

void CountVictory() {
    using enum AchievmentManager::Achievments;
    constexpr std::array ByEarlierWins{WinTournament, Win2Tournament, Win3Tournament, Win4Tournament, Win5Tournament};
    // The count before this victory is the index into the table: on the third win earlier is 2, 3
    // is stored, and Win3Tournament is unlocked. A sixth win has earlier at 5, past the last index
    // of 4, so it is counted but unlocks nothing.
    const int earlier = Preferences::GetInt(TournamentManager::WinsKey);
    Preferences::SetInt(TournamentManager::WinsKey, earlier + 1);
    Preferences::Save();
    AchievmentManager* const achievements = AchievmentManager::Instance();
    if (achievements && earlier >= 0 && earlier < std::ssize(ByEarlierWins)) {
        achievements->UnlockAchievment(ByEarlierWins[earlier], 0);
    }
}

// Needs the tournament to carry the player's own entry, whose position decides whether this was a
// victory.
void CreditPlace(const TournamentInstanceModel& tournament) {
    // The claim's reply has shown the balances and the experience with the prize in them.
    ProfileView::Refresh();
    if (tournament.playerTournamentModel->position == 1) CountVictory();
    // The profile screen counts them too.
    ReadTrophies(false, {});
}

} // namespace

void TournamentManager::Wake() {
    // A second manager removes itself and leaves the first as the instance.
    if (instance) return DestroyComponent();
    instance = this;
}

void TournamentManager::UpdateTournamentData() {
    // Drops a refresh still under way, so that two do not both write the data. Late replies to the
    // old one land in its own Replies, which no routine reads any more.
    StopAllRoutines();
    StartRoutine(Refresh());
}

Routine TournamentManager::Refresh() {
    const auto replies = std::make_shared<Replies>();
    namespace functions = protocol::functions;
    AskInto(replies, replies->time, functions::GetServerTime, false);
    AskInto(replies, replies->data.tournaments, functions::GetTournaments);
    AskInto(replies, replies->data.tournamentInstances, functions::GetTournamentInstances);
    AskInto(replies, replies->data.playerTournaments, functions::GetPlayerTournaments);
    while (replies->awaited > 0 && !replies->failed) co_await NextFrame();

    // One failure ends the wait without the other replies. serverDate and data then keep their
    // former values, since they are written only when all four replies are in.
    if (replies->failed) {
        windows->ShowEmptyList();
        co_return ConnectionAlert::Show({});
    }
    serverDate = DateTime::FromUnixMilliseconds(replies->time);
    data = replies->data;
    windows->ShowTournamentWindow();
    CallLessonOnce(windows, "Tutorial Tournament 1");
}

void TournamentManager::BuyTicket(const TournamentModel& tournamentModel) {
    // Both prices depend on the player's level, so they are worked out at the time of purchase.
    const int level = GameSettings::user->level();
    const EntryPrice price{tournamentModel.CoinPrice(level), tournamentModel.GemPrice(level)};
    if (!price.CheckBalances()) return;

    const auto answered = Keep(this, [this, price](const protocol::TournamentEntryReply* reply) {
        // A missing reply and a reply without a ticket are both explained as a refusal. A paid
        // ticket is announced even if this component has gone by then; only the window needs the
        // check.
        if (!reply || !reply->ticket) return price.ExplainRefusal();
        price.AnnouncePaid();
        if (!IsDestroyed()) windows->OpenTournamentWindow();
    });
    BackendController::Call(protocol::functions::TournamentSubscription, answered,
                            {.tournament_id = tournamentModel._id.oid, .chargeKey = BackendController::NewChargeKey()});
}

void TournamentManager::LoadTournamentLeaderBoard(const TournamentInstanceModel& tournament) {
    const auto show = [this](Entries entries) {
        // Best score first, with ties left in the order received: 30, 50, 50 becomes 50, 50, 30,
        // and the two 50s keep their order.
        std::ranges::stable_sort(entries, std::greater{}, &PlayerTournamentModel::BestScore);
        windows->ShowLeaderBoard(entries);
        CallLessonOnce(windows, "Tutorial Tournament 2");
    };
    // A failed request takes the same path with no entries, so the player sees an empty board.
    AskFunction<Entries>(protocol::functions::GetTournamentPlayers, {.tournament_instance_id = tournament._id.oid},
                         Guard(this, show), Guard(this, [show] { show({}); }));
}

void TournamentManager::ClaimTornamentReward(const TournamentInstanceModel& tournament) {
    // A null reply means the service owes nothing for this place, as after a claim whose reply was lost: the list
    // is read again, and shows the place as it stands, with no word of the connection.
    const auto answered = Keep(this, [this, tournament](const Reward* reward) {
        // Comes before the IsDestroyed check, so a prize is credited even when the screen has
        // gone; OnClaimed reaches the windows only through a guarded action.
        if (reward) return OnClaimed(tournament, *reward);
        if (!IsDestroyed()) windows->OpenTournamentWindow();
    });
    // The list stays as it is, without the reward window, so that the player can leave.
    const auto failed = Guard(this, [this](const ErrorReply&) {
        windows->ShowList();
        ConnectionAlert::Show({});
    });
    BackendController::Call(protocol::functions::ClaimTournamentReward, answered,
                            {.player_tournament_id = tournament.playerTournamentModel->_id.oid}, true, failed);
}

// The credit comes first and does not depend on a bag. Without a bag the window reopens at once;
// with one, reopening is handed to the prize display.
void TournamentManager::OnClaimed(const TournamentInstanceModel& tournament, const Reward& reward) {
    CreditPlace(tournament);
    const Action reopen = Guard(this, [this] { windows->OpenTournamentWindow(); });
    const std::optional<protocol::NamedBagPrize>& bag = reward.bag;
    if (!bag) return reopen();
    // A training type without a translation gives an empty title, and the prizes are still shown.
    const std::string title = LocalizationManager::GetValue(bag->trainingType).value_or("");
    LootboxController::instance()->ShowPrizes(ToJson(*bag), title, {}, reopen, true, true);
}

void TournamentManager::LoadTrophyRoom() {
    // The trophies are handed over before the room is shown, so it opens with the list just read.
    // Loading is shown here, unlike in CreditPlace, which reads them in the background.
    ReadTrophies(true, Guard(this, [this] {
                     windows->UpdateTrophies(GameSettings::trophys);
                     windows->ShowTrophyRoomWindow();
                 }));
}

void TournamentManager::PlayTournamentAfterTricksSetup() {
    // Set before the transition starts, so that the name is in place when GameScene loads.
    BaseGameController::scenarioToBeLoaded = "tournamentScenario";
    LoadingController::AnimationIn("GameScene");
    SoundManager::instance()->PlaySound("ui_confirm");
}

void TournamentManager::PlayTournament() {
    // The controller that the last match left behind would start this one without its data.
    GameManager::SelectCommonGame();
    // The mode, too, must be set before the next call starts the move to the match.
    GameAppDirector::currentModeToSet = GameMode::Challenge;
    PlayTournamentAfterTricksSetup();
    SoundManager::instance()->PlaySound("ui_confirm");
}

void TournamentManager::AddPlayerTournamentScore(int score) {
    const auto selected = selectedTournamentInstanceModel;
    // Without a chosen tournament, or without the player's entry in it, the score is not sent.
    if (!selected || !selected->playerTournamentModel) return;
    BackendController::Call(
        protocol::functions::AddPlayerTournamentScore,
        [](const std::string* reply) { Log::Info("AddPlayerTournamentScore Result: " + (reply ? *reply : "none")); },
        {.score = score, .player_tournament_id = selected->playerTournamentModel->_id.oid});
}

} // namespace QovGameLogic
