#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace nd::platform {

struct GamesAchievement {
    std::string id;
    /// Text keys.
    std::string name, description;
    std::string emoji;
    /// How many it takes, and how many the player has made.
    int steps = 1;
    int stepsMade = 0;

    [[nodiscard]] bool IsUnlocked() const { return stepsMade >= steps; }
};

struct GamesLeaderboard {
    std::string id;
    /// A text key.
    std::string name;
};

struct GamesServiceSetup {
    std::vector<std::string> scopes;
    /// Without this, there is no code to link the account with.
    bool requestServerAuthCode = false;
    std::vector<GamesAchievement> achievements;
    std::vector<GamesLeaderboard> leaderboards;
};

/// Stands in for a phone's games service. It has one local user, whose achievements and best scores lie in the data
/// folder. Answers come in the next frame; any callback may be null. Main thread only.
class GamesService {
public:
    using Done = std::function<void(bool success)>;

    static constexpr const char* Platform = "Desktop";

    /// Reads what the user has achieved so far.
    static void Activate(GamesServiceSetup setup);
    /// Fails unless the service is active.
    static void Authenticate(Done done);
    [[nodiscard]] static bool IsAuthenticated();
    /// A credential: never log it. Empty unless the user is signed in.
    [[nodiscard]] static std::string GetServerAuthCode();

    // These fail for an unknown id, and unless the user is signed in. Nothing that was reached is ever taken back.
    /// 100 is complete.
    static void ReportProgress(const std::string& achievementId, double percent, Done done);
    static void IncrementAchievement(const std::string& achievementId, int steps, Done done);
    static void ReportScore(std::int64_t score, const std::string& leaderboardId, Done done);

    [[nodiscard]] static const std::vector<GamesAchievement>& Achievements();
    [[nodiscard]] static const std::vector<GamesLeaderboard>& Leaderboards();
    /// 0 when none was reported.
    [[nodiscard]] static std::int64_t BestScore(const std::string& leaderboardId);

    /// Raised once in an achievement's life.
    static Event<const GamesAchievement&>& OnUnlocked();
};

} // namespace nd::platform
