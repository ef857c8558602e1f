/*
 * Asks the server about seasons and turns the replies into announcements, the season screen and
 * paid prizes. A check runs as a chain of callbacks: the open seasons are fetched, a new one is
 * announced, the player's records are compared with the time saved last, and newer records open
 * the screen before their unpaid prizes are claimed in turn. The chain keeps its place in two
 * preferences, the announced season and the last update, and in NeedToVerify, which says whether a
 * check is due. Each preference is written before the step that shows something, so an interrupted
 * check doesn't show the same thing twice.
 */
#include "game/competitions/seasons/season_manager.h"

#include "game/app/edition/app_events_controller.h"
#include "game/backend/backend_controller.h"
#include "game/backend/server_clock.h"
#include "game/competitions/announcements/feature_interstitial_controller.h"
#include "game/competitions/seasons/season_controller.h"
#include "game/data/time/count_down_manager.h"
#include "game/economy/bags/lootbox_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/shell/window_turns.h"
#include "platform/preferences.h"

namespace QovGameLogic {

namespace {

using platform::Preferences;

constexpr const char* PrizeTitle = "Season Prize";

using AddedPrize = protocol::Paid<AddSeasonPrizeResultRequest>;
using ClaimedPrize = protocol::Paid<ClaimSeasonPrizeResult<Json>>;

/// The claim with its prize read as what the claimed prize gives: a bag or a number. A success that lacks the records
/// or the prize, or gives a prize of another shape, reads as a refusal.
template <class T>
ClaimSeasonPrizeResult<T> Prized(const ClaimedPrize& reply) {
    // Only the base part can be copied whole, as the two results differ in the type of Prize; the
    // other fields follow by hand.
    ClaimSeasonPrizeResult<T> result{static_cast<const protocol::BaseSeasonResult&>(reply)};
    result.PlayerPrizes = reply.PlayerPrizes;
    result.SeasonPrize = reply.SeasonPrize;
    const std::optional<T> prize = TryFromJson<T>(reply.Prize);
    if (prize) result.Prize = *prize;
    // ClaimSeasonPrize and HandleGetPrize dereference both records on the strength of Success
    // alone, so a success must guarantee them. For example, a reply whose Prize is a plain number,
    // read as a RewardBagPrize, gives no prize and ends as Error.
    if (!prize || !result.PlayerPrizes || !result.SeasonPrize) result.Status = SeasonRequestStatus::Error;
    return result;
}

// Drops the ticks past the whole second: 10:00:05.7 becomes 10:00:05. Both sides of the comparison
// in HandleVerifyPrize are cut this way, or the lost fraction could make records that were already
// handled look newer.
DateTime ToTheSecond(DateTime time) {
    return time - TimeSpan(time.Ticks() % TimeSpan::TicksPerSecond);
}

void SaveLastUpdate(DateTime time) {
    Preferences::SetString(SeasonManager::LastUpdateKey, ToTheSecond(time).ToIso());
    Preferences::Save();
}

DateTime SavedLastUpdate() {
    // Text that can't be parsed counts as DateTime(), so any later server time then reads as a
    // change.
    return DateTime::Parse(Preferences::GetString(SeasonManager::LastUpdateKey)).value_or(DateTime());
}

/// The offline edition's stand-in, which nothing reaches: seasons are online only.
AddSeasonPrizeResult OfflineSample() {
    AddSeasonPrizeResult sample;
    sample.PlayerPrizes = {
        {.SeasonId = "0", .Points = 100, .Prizes = {{.Id = 0, .Reward = protocol::RewardsTypes::Coin}}}};
    sample.LastUpdate = WallClock::UtcNow();
    return sample;
}

/// The description ends with the label of the time left. The label and the value make a line of their own, so that a
/// narrow screen never wraps the label away from its value.
std::string WithTimeLeft(const std::string& description, const std::string& left) {
    // "Play on. Win prizes. Time left:" with "3d" gives "Play on. Win prizes.", an empty line and
    // "Time left: 3d". The first part keeps its full stop, and the + 2 skips the stop and the
    // space. A description of one sentence just gets the value after it.
    const std::size_t lastSentence = description.rfind(". ");
    if (lastSentence == std::string::npos) return Format("{0} {1}", description, left);
    return Format("{0}\n\n{1} {2}", description.substr(0, lastSentence + 1), description.substr(lastSentence + 2),
                  left);
}

} // namespace

// Edits the records in place. The replies of GetPlayerPrizes, AddSeasonPrize and ClaimSeasonPrize
// all pass through here before their callbacks, because HandleGetPrize claims any unpaid prize it
// is handed. A season that loses all its prizes stays in the list, empty.
void SeasonManager::FilterPrizes(AddSeasonPrizeResult& records) {
    if (!AppEventsController::DisableMonetization()) return;
    for (PlayerSeason& season : records.PlayerPrizes)
        std::erase_if(season.Prizes, [](const auto& prize) { return prize.Reward == protocol::RewardsTypes::Gem; });
}

void SeasonManager::GetOpenSeasons(std::function<void(const GetOpenSeasonResult&)> callback) {
    // Offline the callback is not run at all, unlike in GetPlayerPrizes.
    if (AppEventsController::OfflineMode()) return;
    BackendController::Call(
        protocol::functions::GetOpenSeasons,
        [callback](const std::vector<SeasonModel>* seasons) {
            GetOpenSeasonResult result;
            // An empty list is a success too: HandleVerifyNewSeason then has nothing to announce
            // and goes on to the prizes.
            if (seasons) {
                result.Status = SeasonRequestStatus::Success;
                result.Seasons = *seasons;
            }
            if (callback) callback(result);
        },
        protocol::OpenSeasonsArgument{});
}

void SeasonManager::GetPlayerPrizes(std::function<void(const AddSeasonPrizeResult&)> callback) {
    if (AppEventsController::OfflineMode()) {
        if (callback) callback(OfflineSample());
        return;
    }
    BackendController::Call(protocol::functions::GetPlayerSeason, [callback](const AddSeasonPrizeResult* reply) {
        if (!reply) {
            // Without a reply, a record is asked for through AddSeasonPrize, whose success makes
            // the checks due and runs them again. The callback doesn't wait for that and gets an
            // empty result at once.
            AddSeasonPrize([](const AddSeasonPrizeResultRequest& added) {
                Log::Info(Format("SeasonManager: a season record was asked for: {0}", added.Status));
            });
            if (callback) callback({});
            return;
        }
        AddSeasonPrizeResult result = *reply;
        // A reply that arrives counts as a success, whatever status it carried.
        result.Status = SeasonRequestStatus::Success;
        FilterPrizes(result);
        if (callback) callback(result);
    });
}

void SeasonManager::AddSeasonPrize(std::function<void(const AddSeasonPrizeResultRequest&)> callback) {
    BackendController::Call(protocol::functions::AddSeasonPrize, [callback](const AddedPrize* reply) {
        AddSeasonPrizeResultRequest result =
            reply ? AddSeasonPrizeResultRequest(*reply) : AddSeasonPrizeResultRequest{};
        if (result.Status == SeasonRequestStatus::Success) {
            if (result.PlayerPrizes) FilterPrizes(*result.PlayerPrizes);
            // Raised before the event, since SeasonRewardVerify::Check turns back while the flag
            // is down. If no component is enabled, the flag stays up until one is.
            NeedToVerify = true;
            VerifyCallback();
        }
        if (callback) callback(result);
    });
}

template <class T>
void SeasonManager::ClaimSeasonPrize(const ClaimSeasonPrizeRequest& request,
                                     std::function<void(const ClaimSeasonPrizeResult<T>&)> callback) {
    BackendController::Call(
        protocol::functions::ClaimSeasonPrize,
        [callback](const ClaimedPrize* reply) {
            ClaimSeasonPrizeResult<T> result = reply ? Prized<T>(*reply) : ClaimSeasonPrizeResult<T>{};
            // Left in, a gem prize that was filtered from the records would be claimed from this reply.
            if (result.Status == SeasonRequestStatus::Success) FilterPrizes(*result.PlayerPrizes);
            if (callback) callback(result);
        },
        request);
}

// The template's body stands in this source file, so other files can link only to the types
// instantiated here. A third kind of prize needs its own line.
template void SeasonManager::ClaimSeasonPrize<RewardBagPrize>(
    const ClaimSeasonPrizeRequest&, std::function<void(const ClaimSeasonPrizeResult<RewardBagPrize>&)>);
template void SeasonManager::ClaimSeasonPrize<int>(const ClaimSeasonPrizeRequest&,
                                                   std::function<void(const ClaimSeasonPrizeResult<int>&)>);

void SeasonManager::HandleVerifyNewSeason(Action callback) {
    GetOpenSeasons([callback](const GetOpenSeasonResult& result) {
        // NeedToVerify is still up here, so after a failed request the next check asks again.
        if (result.Status != SeasonRequestStatus::Success) return;
        const std::string announced = Preferences::GetString(AnnouncedKey);
        // The saved id may match any open season, not just the first: with A and B open and B
        // saved, A is not announced.
        const bool known =
            Preferences::HasKey(AnnouncedKey) &&
            std::ranges::any_of(result.Seasons, [&](const auto& season) { return season._id.oid == announced; });
        if (known || result.Seasons.empty()) return HandleVerifyPrize(callback);
        const SeasonModel& current = result.Seasons.front();
        // Saved before the announcement is shown, so closing the game in the middle of it doesn't
        // bring it back.
        Preferences::SetString(AnnouncedKey, current._id.oid);
        Preferences::Save();
        Announce(current, [callback] { HandleVerifyPrize(callback); });
    });
}

void SeasonManager::Announce(const SeasonModel& season, Action callback) {
    // The season is captured by value: the caller's reference points into a reply that may be gone
    // when the clock answers.
    ServerClock::GetTimeDiff(
        [season, callback](const CountDownManager::CountDownInfo& info) {
            const std::string subtitle = season.SubTitle.empty() ? "" : Localized(season.SubTitle);
            const std::string description = WithTimeLeft(Localized("season_MessageDescription"),
                                                         CountDownManager::FormatDateWithDayHourLetters(info.Diff));
            FeatureInterstitialController::Show(Localized("season_title", season.TitleName), subtitle, description,
                                                Format("Season/{0}", season.PrefabPath), callback);
        },
        season.EndDate);
}

void SeasonManager::HandleVerifyPrize(Action OnFinishGetPrizes) {
    // Lowered before the request goes out, so that a point counted while the reply is under way
    // can raise it again.
    NeedToVerify = false;
    GetPlayerPrizes([finish = std::move(OnFinishGetPrizes)](const AddSeasonPrizeResult& result) {
        const DateTime server = ToTheSecond(result.LastUpdate);
        if (SavedLastUpdate() >= server) {
            if (finish) finish();
            return;
        }
        // Saved before the screen opens, so another check on the same records ends above instead
        // of opening it again.
        SaveLastUpdate(server);
        const Action show = [result, finish] {
            SeasonController::Show([result, finish] {
                if (result.Status == SeasonRequestStatus::Success) return HandleGetPrize(result.PlayerPrizes, finish);
                if (finish) finish();
            });
        };
        // Not over an announcement that is still open, such as the new mode that the same level brings. Open
        // already, the screen starts afresh at once, or it would wait for itself.
        Scenes::IsPresent(SeasonController::SceneName) ? show() : WindowTurns::Open(show);
    });
}

// Claims one prize per call and calls itself with the records from the claim's reply once the
// player has seen the prize. With prizes 1 paid and 2 and 3 owed, it claims 2, then 3, and the
// pass that finds nothing owed runs `finish`.
void SeasonManager::HandleGetPrize(std::vector<PlayerSeason> seasons, Action finish) {
    for (const PlayerSeason& season : seasons) {
        const auto reward = std::ranges::find(season.Prizes, false, &PlayerSeasonReward::IsRewarded);
        if (reward == season.Prizes.end()) continue;
        const ClaimSeasonPrizeRequest request{season.SeasonId, reward->Id};
        const auto next = [finish](std::vector<PlayerSeason> left) { HandleGetPrize(std::move(left), finish); };
        if (reward->Reward == protocol::RewardsTypes::Bag) {
            ClaimSeasonPrize<RewardBagPrize>(request, [next](const ClaimSeasonPrizeResult<RewardBagPrize>& claimed) {
                // The old records would pick the same prize again, so a refusal ends the run here,
                // without `finish`.
                if (claimed.Status != SeasonRequestStatus::Success) return;
                // The reply's own time is saved, so the change made by this claim isn't taken for
                // news at the next check.
                SaveLastUpdate(claimed.PlayerPrizes->LastUpdate);
                LootboxController::instance()->ShowPrizes(
                    claimed.Prize, PrizeTitle, {}, [next, left = claimed.PlayerPrizes->PlayerPrizes] { next(left); });
            });
        } else {
            ClaimSeasonPrize<int>(request, [next](const ClaimSeasonPrizeResult<int>& claimed) {
                if (claimed.Status != SeasonRequestStatus::Success) return;
                SaveLastUpdate(claimed.PlayerPrizes->LastUpdate);
                LootboxController::instance()->ShowPrize(
                    PrizeTitle, claimed.SeasonPrize->Reward, claimed.Prize, claimed.SeasonPrize->Amount,
                    [next, left = claimed.PlayerPrizes->PlayerPrizes] { next(left); });
            });
        }
        // One claim at a time: this list is out of date once the claim is answered, and later
        // seasons are reached in the passes that follow.
        return;
    }
    if (finish) finish();
}

} // namespace QovGameLogic
