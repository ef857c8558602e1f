/*
 * Answers the game's social requests from the preferences, from values derived from the device's
 * id, and from the functions of one shared SocialHost. Initialize has to come before LogIn, Get
 * and Post, which otherwise only report an error. Login runs from LogIn through the host's dialog
 * to FinishLogin, which stores the account. Friends and scores go to the service through the host,
 * and their callbacks run when it replies; other answers are posted to the mailbox.
 */
#include "platform/social/social_network.h"

#include "base/crypto.h"
#include "base/process_state.h"
#include "base/text.h"
#include "engine/core/mailbox.h"
#include "engine/render/texture.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/web_address.h"
#include "protocol/leaderboard.h"
#include "protocol/wire.h"

#include <algorithm>

namespace nd::platform {

namespace {

using Callback = SocialNetwork::Callback;

constexpr const char* LoggedInKey = "social.loggedIn";
constexpr const char* NameKey = "social.name";
constexpr const char* PictureKey = "social.picture";
constexpr const char* ScoreBoard = "All-Time Distance";
constexpr const char* Site = "https://neverdrop.example";
constexpr int IdLength = 16;
constexpr int LargestPicture = 256;

// Emptied at the start of a run, so Initialize is needed in each one.
std::optional<SocialHost> host;
const StartState hostAtStart{[] { host.reset(); }, [] { return !host; }};

// Takes its arguments by value and moves them into the post, as the caller's own are gone by the
// time it runs. A null callback posts nothing.
void AnswerLater(Callback callback, SocialResult result) {
    if (callback) Mailbox::Post([callback = std::move(callback), result = std::move(result)] { callback(result); });
}

/// Worked out from the device's id, so that there is no second secret to keep.
std::string Derive(std::string_view purpose) {
    // The purpose is part of the hashed text, so the id and the token differ although both come
    // from the same device id.
    return Crypto::Sha256(Format("{}:{}", purpose, Device::UniqueId()));
}

// Also filled after a logout, which lets the login dialog offer the last account.
SocialAccount StoredAccount() {
    return {Preferences::GetString(NameKey), Preferences::GetString(PictureKey)};
}

void FinishLogin(const std::optional<SocialAccount>& account, Callback callback) {
    // Undoes the onHideGame(false) of LogIn, and so has to run for a cancelled dialog too.
    host->onHideGame(true);
    if (account) {
        Preferences::SetString(NameKey, account->name);
        // Anything that is not a web address is stored as empty, which stands for no picture.
        Preferences::SetString(PictureKey, IsWebAddress(account->picture) ? account->picture : "");
        Preferences::SetInt(LoggedInKey, 1);
        Preferences::Save();
    }
    AnswerLater(std::move(callback), {.cancelled = !account});
}

/// The network keeps no photos: everybody's square picture is a silhouette, on a colour of their own.
TexturePtr Silhouette(const std::string& path) {
    // The text after "width=" is the side in pixels: "width=100" gives 100, "width=900" is cut to
    // 256, and a missing or unreadable number gives 1.
    const int side = std::clamp(ParseInt(Split(path, "width=").back()).value_or(1), 1, LargestPicture);
    // Only the part before the '?' is hashed, so a person keeps the same colour at every width.
    // The mask holds each channel to at most 0xBF, which keeps the ground darker than the white
    // figure.
    const Color ground = Color::Hex(std::hash<std::string>{}(Split(path, '?').front()) & 0xBFBFBF);
    return Texture::Generate({.width = side, .height = side}, [ground](Vec2 point) {
        // Two circles form the head and the shoulders. The point (0.5, 0.7) is 0.08 from the
        // head's centre and turns white; (0.1, 0.9) lies in neither and keeps the ground.
        const bool inside = glm::distance(point, {0.5f, 0.62f}) < 0.2f || glm::distance(point, {0.5f, 0}) < 0.38f;
        return inside ? Color::White() : ground;
    });
}

/// Answers {"data": [...]} with one item for each of the reply's list.
void AskForList(const char* route, const Json& body, const char* list, Json (*convert)(const Json&),
                Callback callback) {
    // The list's name is captured as a bare pointer, so it has to outlive the reply; the callers
    // pass literals.
    host->askService(route, body, [list, convert, callback](const Json& reply) {
        if (!callback) return;
        // A null reply is a failure, unlike an empty list, which succeeds with an empty "data".
        if (reply.IsNull()) return callback({.error = "The service did not answer"});
        Json items = Json::Array();
        for (const Json& item : reply[list].Items()) items.Add(convert(item));
        callback({.data = Json::Object({{"data", items}})});
    });
}

// Translates the service's field names into those the network's callers read.
Json ToFriend(const Json& info) {
    return Json::Object({{"id", info["FriendBackendId"]}, {"name", info["TitleDisplayName"]}});
}

// The player is nested here: {"user": {"id", "name"}, "score"}.
Json ToScore(const Json& entry) {
    const Json user = Json::Object({{"id", entry["BackendId"]}, {"name", entry["DisplayName"]}});
    return Json::Object({{"user", user}, {"score", entry["StatValue"]}});
}

SocialResult AnswerLocally(const std::string& path) {
    const SocialAccount account = StoredAccount();
    if (path == "/me") {
        // The id does not depend on the account's name. The first name is what stands before the
        // first space: "Ann Lee" gives "Ann".
        return {.data = Json::Object({{"id", Derive("social id").substr(0, IdLength)},
                                      {"name", account.name},
                                      {"first_name", Split(account.name, ' ').front()}})};
    }
    // Has to be tested before the general "/picture?" below, which this path contains as well;
    // otherwise the player would get a silhouette instead of the address.
    if (path == "/me/picture?redirect=false") {
        return {.data = Json::Object({{"data", Json::Object({{"url", account.picture}})}})};
    }
    if (Contains(path, "/picture?")) return {.picture = Silhouette(path)};
    return {.error = "Unknown path " + path};
}

} // namespace

void SocialNetwork::Initialize(SocialHost newHost) {
    host = std::move(newHost);
}

bool SocialNetwork::IsInitialized() {
    return host.has_value();
}

bool SocialNetwork::IsLoggedIn() {
    return Preferences::GetInt(LoggedInKey) != 0;
}

void SocialNetwork::LogIn(Callback callback) {
    if (!host) return AnswerLater(std::move(callback), {.error = "Not initialized"});
    // Already logged in counts as success, without showing the dialog.
    if (IsLoggedIn()) return AnswerLater(std::move(callback), {});
    host->onHideGame(false);
    host->showLogin(StoredAccount(),
                    [callback](const std::optional<SocialAccount>& account) { FinishLogin(account, callback); });
}

void SocialNetwork::LogOut() {
    // Only the flag goes; name and picture stay for the next login.
    Preferences::DeleteKey(LoggedInKey);
    Preferences::Save();
}

std::string SocialNetwork::AccessToken() {
    return IsLoggedIn() ? Derive("social token") : "";
}

void SocialNetwork::Get(const std::string& path, Callback callback) {
    if (!host || !IsLoggedIn()) return AnswerLater(std::move(callback), {.error = "Not logged in"});
    if (path == "/me/friends")
        return AskForList(protocol::Route::Friends, Json::Object(), "Friends", ToFriend, callback);
    if (path == "/app/scores") {
        const Json page = ToJson(protocol::LeaderboardRequest{ScoreBoard});
        return AskForList(protocol::Route::FriendsLeaderboard, page, "Leaderboard", ToScore, callback);
    }
    AnswerLater(std::move(callback), AnswerLocally(path));
}

void SocialNetwork::Post(const std::string& path, const Form& form, Callback callback) {
    if (!host || !IsLoggedIn()) return AnswerLater(std::move(callback), {.error = "Not logged in"});
    // A missing score and one that is not a number both end up empty, and are refused like an
    // unknown path.
    const std::optional<int> score = form.contains("score") ? ParseInt(form.at("score")) : std::nullopt;
    if (path != "/me/scores/" || !score) return AnswerLater(std::move(callback), {.error = "Unknown request " + path});

    const Json update = ToJson(protocol::StatisticsRequest{{{ScoreBoard, *score}}});
    host->askService(protocol::Route::Statistics, update, [callback](const Json& reply) {
        // The reply is passed on as data even when it is null; the error tells the two cases
        // apart.
        if (callback) callback({.error = reply.IsNull() ? "The service did not answer" : "", .data = reply});
    });
}

void SocialNetwork::Share(const std::vector<std::string>& lines, Callback callback) {
    std::vector<std::string> shown = lines;
    // Works on a copy: "a", "" and "b" are put on the clipboard as two lines, with no gap between
    // them.
    std::erase(shown, "");
    Device::SetClipboard(Join(shown, "\n"));
    AnswerLater(std::move(callback), {});
}

std::string SocialNetwork::AppLink() {
    return Format("{}/get", Site);
}

void SocialNetwork::OpenPage(std::string_view pageId) {
    // The id becomes part of the path, so it is escaped first.
    Device::OpenLink(Format("{}/pages/{}", Site, EscapeForAddress(pageId)));
}

} // namespace nd::platform
