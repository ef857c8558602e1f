#include "game/competitions/weekly_event/live_ops_controller.h"

#include "base/package.h"
#include "base/wall_clock.h"
#include "game/app/edition/app_events_controller.h"
#include "game/backend/backend_controller.h"
#include "game/backend/network_manager.h"
#include "game/backend/server_clock.h"
#include "game/data/file_manager.h"
#include "game/data/game_settings.h"
#include "game/data/save_manager.h"
#include "game/economy/ads/advertising_controller.h"

namespace QovGameLogic::LiveOps {
namespace {

constexpr float ProfileWait = 2;
/// The offline edition draws among the first few challenges.
constexpr int OfflineChallenges = 6;
constexpr int DaysInWeek = 7, Monday = 1;

std::string ProgressFolder() {
    return SaveManager::GetPersistentDataPath() + "/";
}

std::optional<LiveOpsItem> ReadChallenge(const std::string& path) {
    const std::optional<std::string> text = Package::ReadText(path);
    return text ? ParseRecord<LiveOpsItem>(*text) : std::nullopt;
}

std::string PadTwo(int value) {
    const std::string text = ToText(value);
    return text.size() < 2 ? "0" + text : text;
}

} // namespace

void LiveOpsController::Start() {
    StartRoutine(StartUp());
}

void LiveOpsController::Update() {
    // As the next start of the game would find it, so that no match adds its score to a week that is over. Asked again
    // after a pause while the link is down or the service still announces the week that has ended.
    if (!IsLoaded()) return;
    if (TimeLeft() > TimeSpan{}) {
        m_renewalAsked.reset();
        m_renewalPause = FirstRenewalPause;
        m_renewalFailureTold = false;
        return;
    }
    const DateTime now = WallClock::UtcNow();
    if (m_renewalAsked && now - *m_renewalAsked < m_renewalPause) return;
    m_renewalAsked = now;
    StartRoutine(StartUp());
}

Routine LiveOpsController::StartUp() {
    while (!GameSettings::user) co_await RealSeconds(ProfileWait);
    if (AppEventsController::OfflineMode()) {
        m_serverTime = WallClock::LocalNow();
        m_serverTimeTakenAt = WallClock::UtcNow();
        LoadChallenge();
        co_return;
    }
    ServerClock::GetServerTime(Guard(this, [this](DateTime serverTime) {
        m_serverTime = serverTime;
        m_serverTimeTakenAt = WallClock::UtcNow();
        LoadChallenge();
    }));
}

void LiveOpsController::Show() {
    if (!Scenes::IsPresent(SceneName)) Scenes::LoadAdditive(SceneName);
}

void LiveOpsController::Hide() {
    Scenes::Unload(SceneName);
}

void LiveOpsController::LoadChallenge() {
    if (AppEventsController::OfflineMode()) {
        const DateTime now = WallClock::LocalNow();
        const int days = (8 - now.DayOfWeek()) % DaysInWeek;
        m_activeLiveOpsOnServer = {Random::Shared().Range(0, OfflineChallenges), now.AddDays(days).Text()};
        return LoadProgress();
    }
    const auto onReply = Guard(this, [this](const TitleDataResult* reply) {
        if (!reply || reply->Data.empty()) return TellOfMissingChallenge();
        const auto announced = reply->Data.find(TitleDataKey);
        if (announced == reply->Data.end()) return;
        m_activeLiveOpsOnServer = ParseRecord<LiveOpsOnServer>(announced->second);
        if (m_activeLiveOpsOnServer) LoadProgress();
    });
    // Once the player has heard that the next week cannot be read, its later requests fail in silence.
    if (m_renewalFailureTold) return BackendController::GetTitleDataQuietly({TitleDataKey}, onReply);
    BackendController::GetTitleData({TitleDataKey}, onReply);
}

void LiveOpsController::TellOfMissingChallenge() {
    if (m_renewalAsked) {
        // A service that answers but will not give the week is asked less and less often; a link that is down keeps
        // the first pause, so that the week comes within a minute of its return.
        if (NetworkManager::instance()->IsConnected()) m_renewalPause = NextRenewalPause(m_renewalPause);
        if (std::exchange(m_renewalFailureTold, true)) return;
    }
    AdvertisingController::ShowErrorMessage();
}

void LiveOpsController::LoadProgress() {
    // While the game runs the progress in hand is the stored one, or newer where a write failed: reading it again would
    // lock the screen, and alert when the read fails, at every request for the next week.
    if (m_renewalAsked && m_activeLiveOps) return CheckProgress(LiveOpsProgression{*m_activeLiveOps});
    if (AppEventsController::OfflineMode()) {
        const std::optional<LiveOpsProgression> stored =
            FileManager::LoadData<LiveOpsProgression>(ProgressFolder(), ProgressFile);
        return stored ? CheckProgress(*stored) : StartNewChallenge();
    }
    const auto onData = Guard(this, [this](const UserData& data) {
        const auto record = data.find(liveops_key);
        const std::optional<LiveOpsProgression> stored =
            record == data.end() ? std::nullopt : ParseRecord<LiveOpsProgression>(record->second.Value);
        stored ? CheckProgress(*stored) : StartNewChallenge();
    });
    BackendController::LoadPlayerTitleData({liveops_key}, onData, true);
}

void LiveOpsController::CheckProgress(const LiveOpsProgression& stored) {
    // A progress of a challenge that is no longer packaged would leave the screens with nothing to show.
    std::optional<LiveOpsItem> challenge = FindChallenge(stored.Name);
    if (!challenge) return StartNewChallenge();
    // Offline the stored end is all there is; it is in UTC. Online the announced challenge decides, but the
    // challenges come round again, and a progress whose week is over is another week's.
    const bool current = AppEventsController::OfflineMode()
                             ? (stored.Ending.value - WallClock::UtcNow()).TotalSeconds() > 0
                             : stored.ChallengeID == m_activeLiveOpsOnServer->challengeId &&
                                   (stored.Ending.value - ServerNow()).TotalSeconds() > 0;
    if (!current) return StartNewChallenge();
    m_activeLiveOps = stored;
    m_challenge = std::move(challenge);
}

void LiveOpsController::StartNewChallenge() {
    const int id = m_activeLiveOpsOnServer->challengeId;
    std::optional<LiveOpsItem> challenge = FindChallenge(EnumName(static_cast<WeekChallengeList>(id)));
    if (!challenge) {
        const std::vector<std::string> all = Package::List(ChallengesFolder);
        if (all.empty()) return;
        challenge = ReadChallenge(Random::Shared().Pick(all));
        if (!challenge) return;
    }
    const std::string name = EnumName(challenge->ActorChallenge);
    m_activeLiveOps = LiveOpsProgression{.ChallengeID = id,
                                         .Score = 0,
                                         .Title = name + "'S WEEK",
                                         .Name = name,
                                         .Ending = {WeekEnd(WallClock::UtcNow())}};
    m_challenge = std::move(challenge);
    SendProgress();
}

void LiveOpsController::SendProgress() {
    const std::string text = ToJson(*m_activeLiveOps).Dump();
    if (AppEventsController::OfflineMode()) {
        FileManager::SaveData(text, ProgressFolder(), ProgressFile);
        return;
    }
    BackendController::UpdatePlayerData(liveops_key, text, {}, [] { AdvertisingController::ShowErrorMessage(); });
}

void LiveOpsController::UpdateCurrentProgress(int scoreToIncrement) {
    if (!m_activeLiveOps) return;
    const std::int64_t sum = std::int64_t{m_activeLiveOps->Score} + scoreToIncrement;
    m_activeLiveOps->Score = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    SendProgress();
}

void LiveOpsController::SetItemUnlocked(int itemId) {
    if (!m_activeLiveOps) return;
    m_activeLiveOps->PrizesGot.push_back(itemId);
    SendProgress();
}

void LiveOpsController::SaveNewProgress(LiveOpsProgression progress) {
    m_challenge = FindChallenge(progress.Name);
    m_activeLiveOps = std::move(progress);
    SendProgress();
}

std::vector<LiveOpsPrize> LiveOpsController::GetLiveOpsPrizes() const {
    if (!m_challenge) return {};
    std::vector<LiveOpsPrize> prizes = m_challenge->prizes;
    if (AppEventsController::DisableMonetization()) {
        std::erase_if(prizes, [](const LiveOpsPrize& prize) { return prize.prizeType == PrizeType::Gems; });
    }
    return prizes;
}

std::vector<LiveOpsPrize> LiveOpsController::GetSortedPrizes() const {
    std::vector<LiveOpsPrize> prizes = GetLiveOpsPrizes();
    std::ranges::stable_sort(prizes, {}, &LiveOpsPrize::TotalScore);
    return prizes;
}

bool LiveOpsController::AnyRewardAvailableToClaim() const {
    if (!m_activeLiveOps) return false;
    const std::vector<LiveOpsPrize> prizes = GetSortedPrizes();
    for (int position = 0; position < static_cast<int>(prizes.size()); ++position) {
        if (prizes[position].TotalScore <= static_cast<float>(m_activeLiveOps->Score) &&
            std::ranges::count(m_activeLiveOps->PrizesGot, position) == 0) {
            return true;
        }
    }
    return false;
}

std::optional<LiveOpsItem> LiveOpsController::GetActiveLiveOpsChallenge() const {
    return m_activeLiveOps ? m_challenge : std::nullopt;
}

std::string LiveOpsController::GetActiveCountDown() const {
    return FormatTimeLeft(std::max(TimeLeft(), TimeSpan{}));
}

std::optional<DateTime> LiveOpsController::End() const {
    if (AppEventsController::OfflineMode()) {
        return m_activeLiveOps ? std::optional<DateTime>{m_activeLiveOps->Ending.value} : std::nullopt;
    }
    return m_activeLiveOpsOnServer ? ReadEndTime(m_activeLiveOpsOnServer->endtime) : std::nullopt;
}

TimeSpan LiveOpsController::TimeLeft() const {
    const std::optional<DateTime> end = End();
    if (!end) return {};
    return *end - (AppEventsController::OfflineMode() ? WallClock::UtcNow() : ServerNow());
}

DateTime LiveOpsController::ServerNow() const {
    // The server's time at the start, moved on by the device's clock, so that the countdown counts.
    return m_serverTime + (WallClock::UtcNow() - m_serverTimeTakenAt);
}

DateTime LiveOpsController::GetNextWeekday(DateTime start, int day) {
    return start.AddDays((day + DaysInWeek - start.DayOfWeek()) % DaysInWeek);
}

std::optional<LiveOpsItem> LiveOpsController::FindChallenge(std::string_view name) {
    std::optional<LiveOpsItem> challenge = ReadChallenge(Format("{0}/{1}", ChallengesFolder, name));
    if (!challenge) Log::Error(Format("Fail to load challenge: {0}", name));
    return challenge;
}

TimeSpan LiveOpsController::NextRenewalPause(TimeSpan pause) {
    return std::min(pause + pause, LongestRenewalPause);
}

DateTime LiveOpsController::WeekEnd(DateTime utcNow) {
    // On a Monday the coming Monday is a week away, not now.
    const int days = (Monday + DaysInWeek - utcNow.DayOfWeek()) % DaysInWeek;
    return utcNow.AddDays(days == 0 ? DaysInWeek : days);
}

std::optional<DateTime> LiveOpsController::ReadEndTime(std::string_view text) {
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    const std::string copy(text);
    if (copy.size() != 19 || std::sscanf(copy.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &day, &month, &year, &hour, &minute,
                                         &second, &tail) != 6) {
        return std::nullopt;
    }
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const DateTime date{year, month, day, hour, minute, second};
    return date.Day() == day ? std::optional(date) : std::nullopt;
}

std::string LiveOpsController::FormatTimeLeft(TimeSpan left) {
    return Format("{0}d {1}h {2}m", PadTwo(left.Days()), PadTwo(left.Hours()), PadTwo(left.Minutes()));
}

} // namespace QovGameLogic::LiveOps
