/*
 * Parses the stored profile record into a new Profile and spreads the remaining user data over the
 * game's managers. ReadProfile returns the profile for the caller to put in place, but sets the
 * deck order in GameSettings itself. ReadOtherUserData comes after that, entry by entry, and an
 * absent entry leaves its part of the state alone.
 */
#include "game/backend/player/profile_reader.h"

#include "game/app/edition/app_events_controller.h"
#include "game/backend/backend_controller.h"
#include "game/characters/locations/scene_location_item.h"
#include "game/competitions/daily_goals/daily_reset.h"
#include "game/data/game_settings.h"
#include "game/data/statistic_manager.h"
#include "game/data/time/count_down_manager.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "protocol/look.h"
#include "protocol/profile_record.h"

namespace QovGameLogic::ProfileReader {
namespace {

// Marks a profile whose record has no reputation, apart from a real zero.
constexpr float UnknownReputation = -1;

// An unknown name is logged and becomes the default star, so one bad name does not cost the whole
// profile.
ActorList StarNamed(const std::string& name) {
    const std::optional<ActorList> star = ParseEnum<ActorList>(name);
    if (!star) Log::Error(Format("The profile names the unknown star \"{}\"", name));
    return star.value_or(ActorList::Default);
}

// Offline, the locally kept name wins if there is one. Online, the account's display name wins; if
// that is empty and the player is logged in, the profile's present name is sent to the service
// instead.
void ChooseName(Profile& profile, const AccountInfo& account) {
    if (AppEventsController::OfflineMode() || AppEventsController::OfflineSpectacleMode()) {
        if (const std::string chosen = GameSettings::GetPlayerName(); !chosen.empty()) profile.name = chosen;
    } else if (!account.displayName.empty()) {
        profile.name = account.displayName;
    } else if (BackendController::isLogged()) {
        BackendController::UpdatePlayerProfile(profile.name, "", "", "", "", nullptr, false);
    }
}

void CopyRecord(const protocol::ProfileRecord& record, Profile& profile) {
    profile.Reputation = record.reputation;
    profile.SetLevel(record.level);
    // Must come before the next line, which takes the deck's size from this level's row.
    profile.currentLevelPlayerProgression = GameSettings::GetNearestPlayerProgression(record.level);
    profile.maxDeckLenght = profile.currentLevelPlayerProgression.slots;
    profile.SetXp(record.xp);
    profile.practiceLevel = record.practiceLevel;
    profile.dailyTimestamp = CountDownManager::ConvertLongToDate(record.dailyTimestamp);
    profile.loginRewardTimeStamp = CountDownManager::ConvertLongToDate(record.loginRewardTimeStamp);
    profile.loginRewardDayCount = record.loginRewardDayCount;
    profile.cosmeticProfile = record.cosmeticProfile.empty() ? protocol::DefaultLook : record.cosmeticProfile;
    profile.profileSceneId = record.profileSceneId.empty() ? SceneLocationItem::DefaultPlace() : record.profileSceneId;
    profile.selectedSummon = StarNamed(record.selectedActor);
    profile.RandomizedCount = record.randomizedCount;
    profile.RandomizedActor = StarNamed(record.randomizedActor);
}

/// The lessons come as a JSON list or as names between commas.
void ReadPlayedTutorials(const std::string& text) {
    using Names = std::vector<std::string>;
    const std::string trimmed = Trim(text);
    const bool isJson = trimmed.starts_with('[') || trimmed.starts_with('{');
    // Broken JSON gives an empty list. Names between commas lose their empty pieces below, so
    // "a,,b" gives a and b.
    Names played = isJson ? ParseRecord<Names>(trimmed).value_or(Names()) : Split(trimmed, ',');
    std::erase(played, "");
    // An empty answer does not wipe the progress: the list from LoadPlayedTutorials is used in its
    // place.
    TutorialManager::SetPlayedTutorialList(played.empty() ? TutorialManager::LoadPlayedTutorials() : played);
}

} // namespace

std::shared_ptr<Profile> ReadProfile(const AccountInfo& account, const std::string& recordText) {
    const Json json = Json::TryParse(recordText).value_or(Json());
    std::optional<protocol::ProfileRecord> record = TryFromJson<protocol::ProfileRecord>(json);
    if (!record) {
        Log::Error("The profile record cannot be read");
        return nullptr;
    }
    // Asked of the JSON itself, since the parsed record no longer shows whether the field was
    // there.
    if (!json.Has("reputation")) record->reputation = UnknownReputation;

    const auto profile = std::make_shared<Profile>(BackendController::BackendId);
    profile->AvatarUrl = account.avatarUrl;
    ChooseName(*profile, account);
    CopyRecord(*record, *profile);
    // The record can hold several decks, of which the first is used; with none, the order is
    // emptied.
    GameSettings::trickListIDs = record->deck.empty() ? std::vector<int>() : record->deck.front();
    return profile;
}

void ReadOtherUserData(const UserData& data) {
    if (data.contains("statistic")) StatisticManager::SetStatistic(data.at("statistic").Value);
    if (data.contains("trophies")) {
        // Trophies that cannot be read leave the present ones as they are.
        GameSettings::trophys =
            ParseRecord<std::vector<TournamentTrophyEntry>>(data.at("trophies").Value).value_or(GameSettings::trophys);
    }
    RunDailyResetIfDue();
    if (data.contains("tutorialPlayed")) ReadPlayedTutorials(data.at("tutorialPlayed").Value);
}

} // namespace QovGameLogic::ProfileReader
