/*
 * Keeps one local user's progress in memory and in a JSON record in the data folder. Activate
 * loads the record and copies the steps made into the setup's achievements; Authenticate then
 * signs the user in, without which the reports fail. Reports change the setup and the record
 * together, save, and post their result to the mailbox, so that no callback runs inside the call
 * that was given it.
 */
#include "platform/games_service/games_service.h"

#include <algorithm>
#include <map>

#include "base/crypto.h"
#include "base/files.h"
#include "base/process_state.h"
#include "base/record.h"
#include "engine/core/mailbox.h"
#include "platform/data_folder.h"
#include "platform/device.h"

namespace nd::platform {
namespace {

struct UserRecord {
    /// By achievement.
    std::map<std::string, int> steps;
    /// By leaderboard.
    std::map<std::string, std::int64_t> scores;
    ND_FIELDS(steps, scores)
    bool operator==(const UserRecord&) const = default;
};

GamesServiceSetup setup;
UserRecord user;
bool active = false;
bool signedIn = false;
// GamesServiceSetup has no equality operator, so the second function spells out what an untouched
// one looks like.
const StartState setupAtStart{[] { setup = {}; },
                              [] {
                                  return setup.scopes.empty() && !setup.requestServerAuthCode &&
                                         setup.achievements.empty() && setup.leaderboards.empty();
                              }};
const StartState userAtStart{user};
const StartState activeAtStart{active};
const StartState signedInAtStart{signedIn};

std::filesystem::path RecordPath() {
    return DataFolder::Root() / "games-service.json";
}

bool SaveUser() {
    return Files::Replace(RecordPath(), ToJson(user).Dump());
}

// Takes the callback over and drops a null one, so callers need not check.
void Answer(GamesService::Done done, bool success) {
    if (done) Mailbox::Post([done = std::move(done), success] { done(success); });
}

/// Null too while nobody is signed in.
GamesAchievement* FindAchievement(const std::string& id) {
    // The pointer leads into `setup.achievements`, so it holds only until the next Activate
    // replaces the setup.
    const auto found = std::ranges::find(setup.achievements, id, &GamesAchievement::id);
    return signedIn && found != setup.achievements.end() ? &*found : nullptr;
}

bool Advance(GamesAchievement& achievement, int moreSteps) {
    // Cut to what is left: with 8 of 10 steps made, 5 more become 2. A complete achievement has 0
    // left and returns below, which is why OnUnlocked is raised only by the call that makes the
    // last step.
    moreSteps = std::min(moreSteps, achievement.steps - achievement.stepsMade);
    // Nothing to add, or a negative count, is a success that leaves the record and the file alone.
    if (moreSteps <= 0) return true;
    user.steps[achievement.id] = achievement.stepsMade += moreSteps;
    if (achievement.IsUnlocked()) GamesService::OnUnlocked()(achievement);
    return SaveUser();
}

} // namespace

void GamesService::Activate(GamesServiceSetup newSetup) {
    setup = std::move(newSetup);
    // With no file, or one that does not parse, the user starts from an empty record.
    user = ParseRecord<UserRecord>(Files::Read(RecordPath()).value_or("")).value_or(UserRecord{});
    for (GamesAchievement& achievement : setup.achievements) {
        const auto made = user.steps.find(achievement.id);
        // The setup may now ask for fewer steps than the record holds: 12 recorded steps of an
        // achievement that takes 10 count as 10.
        achievement.stepsMade = made == user.steps.end() ? 0 : std::clamp(made->second, 0, achievement.steps);
    }
    active = true;
}

void GamesService::Authenticate(Done done) {
    signedIn = active;
    Answer(std::move(done), signedIn);
}

bool GamesService::IsAuthenticated() {
    return signedIn;
}

std::string GamesService::GetServerAuthCode() {
    if (!signedIn || !setup.requestServerAuthCode) return {};
    // The same for this user in every run, and no way back to the device id.
    return Crypto::Sha256("games-service/" + Device::UniqueId());
}

void GamesService::ReportProgress(const std::string& achievementId, double percent, Done done) {
    GamesAchievement* achievement = FindAchievement(achievementId);
    if (!achievement) return Answer(std::move(done), false);
    // Rounds down, so a step counts only when it is whole: 60 percent of 4 steps is 2.4 and gives
    // 2. At 100 percent the result is exactly `steps`.
    const int reached = static_cast<int>(achievement->steps * std::clamp(percent, 0.0, 100.0) / 100);
    // The difference is negative when the player is already further, and Advance then changes
    // nothing. Its save and its event come before the answer is posted.
    Answer(std::move(done), Advance(*achievement, reached - achievement->stepsMade));
}

void GamesService::IncrementAchievement(const std::string& achievementId, int steps, Done done) {
    GamesAchievement* achievement = FindAchievement(achievementId);
    Answer(std::move(done), achievement && Advance(*achievement, steps));
}

void GamesService::ReportScore(std::int64_t score, const std::string& leaderboardId, Done done) {
    if (!signedIn || std::ranges::count(setup.leaderboards, leaderboardId, &GamesLeaderboard::id) == 0)
        return Answer(std::move(done), false);
    // A lower score still succeeds but leaves the best one: 90 after 120 keeps 120.
    user.scores[leaderboardId] = std::max(score, BestScore(leaderboardId));
    Answer(std::move(done), SaveUser());
}

const std::vector<GamesAchievement>& GamesService::Achievements() {
    return setup.achievements;
}

const std::vector<GamesLeaderboard>& GamesService::Leaderboards() {
    return setup.leaderboards;
}

std::int64_t GamesService::BestScore(const std::string& leaderboardId) {
    const auto best = user.scores.find(leaderboardId);
    return best == user.scores.end() ? 0 : best->second;
}

Event<const GamesAchievement&>& GamesService::OnUnlocked() {
    // Never deleted, so the event can still be used while other static objects are destroyed.
    static auto* const event = new Event<const GamesAchievement&>;
    static const StartState eventAtStart{*event};
    return *event;
}

} // namespace nd::platform
