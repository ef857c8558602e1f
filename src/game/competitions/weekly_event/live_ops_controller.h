#pragma once

#include "game/prelude.h"

#include "game/competitions/weekly_event/live_ops_progression.h"
#include "game/sceneling_singleton.h"

namespace QovGameLogic::LiveOps {

/// The weekly event: which challenge runs, the player's score in it and the prizes claimed. Every finished match adds
/// its score. A week ends online when the service announces another challenge, offline when the stored end has
/// passed; both are seen when the game starts, and when the week's end passes while it runs.
class LiveOpsController : public ScenelingSingleton<LiveOpsController> {
public:
    static constexpr const char* liveops_key = protocol::WeeklyProgressKey;
    static constexpr const char* SceneName = "LiveOps";
    static constexpr const char* ChallengesFolder = "LiveOps/Challenges";
    static constexpr const char* ProgressFile = "liveopsprogress";
    static constexpr const char* TitleDataKey = "liveopsScoreGettering";

    void Start() override;
    void Update() override;

    static void Show();
    static void Hide();

    /// With a progress loaded: adds to its score and sends it.
    void UpdateCurrentProgress(int scoreToIncrement);
    /// With a progress loaded: records the prize at that position of the sorted list as claimed, and sends it.
    void SetItemUnlocked(int itemId);
    [[nodiscard]] bool AnyRewardAvailableToClaim() const;
    /// The active challenge's prizes in its order, without gems when the edition sells nothing.
    [[nodiscard]] std::vector<LiveOpsPrize> GetLiveOpsPrizes() const;
    /// The same, by score: the order in which prizes are shown and claimed prizes are counted.
    [[nodiscard]] std::vector<LiveOpsPrize> GetSortedPrizes() const;
    /// Nothing while no progress is loaded, or when its challenge is not packaged.
    [[nodiscard]] std::optional<LiveOpsItem> GetActiveLiveOpsChallenge() const;
    /// "06d 23h 59m"; "00d 00h 00m" once the week has ended, until the next start of the game loads the next.
    [[nodiscard]] std::string GetActiveCountDown() const;
    [[nodiscard]] const std::optional<LiveOpsProgression>& GetCurrentProgression() const { return m_activeLiveOps; }
    [[nodiscard]] bool IsLoaded() const { return m_activeLiveOps.has_value(); }
    void SaveNewProgress(LiveOpsProgression progress);

    /// The first such weekday (Sunday 0) from `start` on, at the same time of day.
    [[nodiscard]] static DateTime GetNextWeekday(DateTime start, int day);
    /// The packaged challenge of that name; nothing, with a logged error, when there is none.
    [[nodiscard]] static std::optional<LiveOpsItem> FindChallenge(std::string_view name);
    /// The end of a week that begins now: the coming Monday at this time of day, a week ahead on a Monday.
    [[nodiscard]] static DateTime WeekEnd(DateTime utcNow);
    /// "dd/MM/yyyy HH:mm:ss"
    [[nodiscard]] static std::optional<DateTime> ReadEndTime(std::string_view text);
    [[nodiscard]] static std::string FormatTimeLeft(TimeSpan left);
    /// The pause before the next request for a week that has not come yet: twice the last, up to half an hour.
    [[nodiscard]] static TimeSpan NextRenewalPause(TimeSpan pause);

private:
    /// Between two requests for the next week, while the link is down or the service still announces the last; after
    /// each refusal of the week's data the pause is twice as long, up to the longest, so that a service that stays
    /// broken is not asked every minute all day.
    static constexpr TimeSpan FirstRenewalPause = TimeSpan::FromMinutes(1);
    static constexpr TimeSpan LongestRenewalPause = TimeSpan::FromMinutes(30);

    Routine StartUp();
    void LoadChallenge();
    void LoadProgress();
    /// The alert that the week's challenge cannot be read: at every start, and once while the next week is awaited.
    void TellOfMissingChallenge();
    void CheckProgress(const LiveOpsProgression& stored);
    void StartNewChallenge();
    void SendProgress();
    [[nodiscard]] DateTime ServerNow() const;
    /// When the week ends, by the clock that `TimeLeft` reads; nothing while no week is known.
    [[nodiscard]] std::optional<DateTime> End() const;
    /// Below zero once the week has ended.
    [[nodiscard]] TimeSpan TimeLeft() const;

    std::optional<LiveOpsProgression> m_activeLiveOps;
    /// The server's time when the game started, and the device's UTC clock at that moment.
    DateTime m_serverTime;
    DateTime m_serverTimeTakenAt;
    std::optional<LiveOpsOnServer> m_activeLiveOpsOnServer;
    /// The challenge that the progress names, read once.
    std::optional<LiveOpsItem> m_challenge;
    /// The device's UTC clock when the next week was last asked for, the last having ended; nothing while it runs.
    std::optional<DateTime> m_renewalAsked;
    TimeSpan m_renewalPause = FirstRenewalPause;
    /// Whether the player has been told that the next week cannot be read.
    bool m_renewalFailureTold = false;
};

} // namespace QovGameLogic::LiveOps
