#pragma once

#include "game/prelude.h"

#include "base/record.h"
#include "game/data/actor_list.h"
#include "game/data/time/count_down_manager.h"

namespace QovGameLogic {

/// One trial, by the device's clock.
struct TrialStarData {
    ActorList Actor = ActorList::Default;
    /// The end of the time in which the star may be played.
    DateTime DateUnblocked;
    /// When the star may be tried again.
    DateTime DateUntilUnblock;
    ND_FIELDS(Actor, DateUnblocked, DateUntilUnblock)
    bool operator==(const TrialStarData&) const = default;
};

/// The stars that the player has borrowed for a video. They are kept in the preferences, and read on first use.
class TrialStarManager {
public:
    enum class StarStatus { WatchAds, CanPlay, Blocked };
    using StatusCallback = std::function<void(StarStatus, const CountDownManager::CountDownInfo&)>;

    static constexpr const char* PATH = "TSM";

    /// Reads the trials anew.
    static void Initialize();
    /// Empty when the preference is missing or damaged.
    [[nodiscard]] static std::vector<TrialStarData> GetTrialStars();
    /// Calls back inside the call, with the time that the state has left.
    static void IsStarIsLocked(ActorList actor, const StatusCallback& callback);
    /// Calls back with whether the video was watched, and so the trial has begun.
    static void WatchAds(ActorList actor, std::function<void(bool)> callback);
    static void AddStar(ActorList actor);
    static void RemoveStar(ActorList actor);

private:
    static std::vector<TrialStarData>& Stars();
    static void HandleWatchedAdsResults(ActorList actor, const std::function<void(bool)>& callback, bool result);
    static void SaveStars();

    static inline std::optional<std::vector<TrialStarData>> m_stars;
    static inline const StartState m_starsAtStart{m_stars};
};

} // namespace QovGameLogic
