/*
 * Signs the player in to the social network, links that account to the game's, and copies its name
 * and picture across; it also reads friends' scores and shares links. Reads go through Graph,
 * which first sees that the network is initialised. The login works as a chain of replies:
 * LinkAccount, once accepted, asks for "/me", which leads to CopyName and then to the small
 * picture that StoreProfilePicture uploads. The picture's address takes a branch of its own
 * through CopyPictureAddress, and does not wait for the link.
 */
#include "game/competitions/social/social_network_controller.h"

#include "base/crypto.h"
#include "engine/render/jpeg.h"
#include "game/backend/backend_controller.h"
#include "game/backend/client/reply_handling.h"
#include "game/backend/client/service_client.h"
#include "game/competitions/social/social_login_dialog.h"
#include "game/data/game_settings.h"
#include "game/ui/status_bar/profile_view.h"
#include "platform/preferences.h"
#include "platform/social/social_network.h"
#include "protocol/wire.h"

namespace QovGameLogic {

namespace {

using platform::SocialNetwork;
using platform::SocialResult;

constexpr int OwnPictureSide = 50, FriendPictureSide = 96;

void EnsureInitialized() {
    if (SocialNetwork::IsInitialized()) return;
    // An error reply is turned into a default Json value, so the network gets its answer on
    // failure as well as on success.
    const auto askService = [](std::string route, const Json& body, const FunctionCallback& answer) {
        ServiceClient::Post(std::move(route), body, answer, [answer](const ErrorReply&) { answer(Json()); });
    };
    // A hidden game gets a time scale of 0, which halts scaled time; a shown one gets 1, whatever
    // the scale was before.
    const auto onHideGame = [](bool gameShown) { Time::SetScale(gameShown ? 1 : 0); };
    SocialNetwork::Initialize({SocialLoginDialog::Show, askService, onHideGame});
}

void Graph(const std::string& path, SocialNetwork::Callback callback) {
    EnsureInitialized();
    SocialNetwork::Get(path, std::move(callback));
}

// The side serves as both height and width: id "7" with side 96 gives
// "/7/picture?type=square&height=96&width=96".
std::string PicturePath(const std::string& id, int side) {
    return Format("/{0}/picture?type=square&height={1}&width={1}", id, side);
}

ErrorCallback LogFailure(std::string what) {
    return [what](const ErrorReply& error) { Log::Error(Format("Could not {}: {}", what, WithDetails(error))); };
}

// Cancellation is tested first, so that it is not logged as a failure. The lambda keeps only the
// three pointers, so the texts must live until the reply comes, as string literals do.
SocialNetwork::Callback LogOutcome(const char* cancelled, const char* failed, const char* done) {
    return [=](const SocialResult& result) {
        Log::Info(result.cancelled ? cancelled : result.Succeeded() ? done : failed);
    };
}

void StoreProfilePicture(const SocialResult& result) {
    if (!result.picture) return;
    // Readers go by the bytes, which are a JPEG whatever the prefix says.
    const std::string text = "data:image/png;base64," + Crypto::ToBase64(EncodeJpeg(*result.picture));
    ServiceClient::Post(protocol::Route::WriteUserData, ToJson(protocol::WriteUserDataRequest{{{"ProfilePic", text}}}),
                        {}, LogFailure("store the picture"));
}

// Needs both the name and the id: the name goes to the service, and the id builds the picture's
// path.
void CopyName(const SocialResult& me) {
    if (!me.Succeeded() || !me.data.Has("name") || !me.data.Has("id")) {
        return Log::Error("Could not collect the user's data: " + me.error);
    }
    const std::string name = me.data["name"].Text();
    // The local name changes only once the service has accepted the new one, so a refusal leaves
    // it as it was.
    const auto renamed = [name](const Json&) {
        GameSettings::user->name = name;
        ProfileView::Refresh();
    };
    ServiceClient::Post(protocol::Route::DisplayName, ToJson(protocol::DisplayNameRequest{name}), renamed,
                        LogFailure("set the display name"));
    // Asked for without waiting for the name's reply, so a refused name does not hold the picture
    // back.
    Graph(PicturePath(me.data["id"].Text(), OwnPictureSide), StoreProfilePicture);
}

void LinkAccount() {
    const protocol::LinkRequest link{protocol::IdentityKind::SocialNetwork, SocialNetwork::AccessToken(), true};
    // "/me" is asked for only after the link is accepted; a failed link leaves the player's name
    // and stored picture alone.
    ServiceClient::Post(
        protocol::Route::Link, ToJson(link), [](const Json&) { Graph("/me", CopyName); },
        LogFailure("link the social account"));
}

/// The name is left to CopyName: sent from here too, the old one could arrive last.
void CopyPictureAddress(const SocialResult& result) {
    if (!result.Succeeded()) return;
    const std::string address = result.data["data"]["url"].AsString();
    // The preference is saved at once, while the user's AvatarUrl waits for the service to accept
    // the address.
    platform::Preferences::SetString(SocialNetworkController::AvatarKey, address);
    platform::Preferences::Save();
    ServiceClient::Post(
        protocol::Route::Avatar, ToJson(protocol::AvatarRequest{address}),
        [address](const Json&) { GameSettings::user->AvatarUrl = address; }, LogFailure("set the picture"));
}

/// One picture after another, from the row `next` on.
void FetchPictures(std::vector<RankingDataModel> rows, std::size_t next,
                   const SocialNetworkController::ScoresCallback& callback) {
    // Ends the recursion: three rows take calls with next at 0, 1, 2 and 3, and the last one
    // answers. An empty list answers at once, without an error.
    if (next == rows.size()) return Answer(callback, rows, false);
    // The lambda holds its own copy of the rows, and is mutable so that it can write the picture
    // there and move the rows on. A result without a picture leaves a null image, and the chain
    // continues.
    Graph(PicturePath(rows[next].id, FriendPictureSide), [=](const SocialResult& result) mutable {
        rows[next].image = result.picture;
        FetchPictures(std::move(rows), next + 1, callback);
    });
}

} // namespace

void SocialNetworkController::SocialLogin(LoginCallback callback) {
    Log::Info("Logando...");
    EnsureInitialized();
    SocialNetwork::LogIn([callback](const SocialResult& result) {
        if (!result.error.empty()) return Log::Error(result.error);
        // With no error reported, a player who is still logged out has cancelled.
        if (!IsLoggedIn()) return Log::Info("The social login was cancelled");
        // First, so that whatever the callback asks of the service finds the accounts linked.
        LinkAccount();
        Answer(callback, true);
        // This asks for a description of the picture and not the picture itself;
        // CopyPictureAddress reads the address at data.url.
        Graph("/me/picture?redirect=false", CopyPictureAddress);
    });
}

void SocialNetworkController::DoSocialLogin() {
    SocialLogin([](bool loggedIn) { Log::Info("Social login: " + ToText(loggedIn)); });
}

// Unlike SocialLogin, this neither links the accounts nor copies the profile; without success it
// only logs.
void SocialNetworkController::SocialPublishLogin(LoginCallback callback) {
    EnsureInitialized();
    SocialNetwork::LogIn([callback](const SocialResult& result) {
        if (!result.Succeeded()) return Log::Info("No permission to publish: " + result.error);
        Answer(callback, IsLoggedIn());
    });
}

void SocialNetworkController::SocialLogout() {
    if (IsLoggedIn()) SocialNetwork::LogOut();
    Log::Info("Logado? " + ToText(IsLoggedIn()));
}

bool SocialNetworkController::IsLoggedIn() {
    return SocialNetwork::IsLoggedIn();
}

void SocialNetworkController::GetFriends() {
    if (!IsLoggedIn()) return;
    Graph("/me/friends", [](const SocialResult& result) {
        for (const Json& person : result.data["data"].Items()) Log::Info("Friend: " + person["name"].Text());
    });
}

// A failed request calls back with no rows and the error flag set. Ranks follow the order of the
// reply, since nothing here sorts by points: the size is read before the row is added, so the
// first entry gets 0 + 1 = 1 and the third gets 3.
void SocialNetworkController::SocialGetFriendsLeaderboard(ScoresCallback callback) {
    Graph("/app/scores", [callback](const SocialResult& result) {
        std::vector<RankingDataModel> rows;
        if (!result.Succeeded()) return Answer(callback, rows, true);
        for (const Json& entry : result.data["data"].Items()) {
            rows.push_back({.id = entry["user"]["id"].AsString(),
                            .name = entry["user"]["name"].AsString(),
                            .points = entry["score"].AsInt64(),
                            .rank = static_cast<int>(rows.size()) + 1});
        }
        FetchPictures(std::move(rows), 0, callback);
    });
}

void SocialNetworkController::SocialSaveLeaderboard(int points) {
    EnsureInitialized();
    SocialNetwork::Post("/me/scores/", {{"score", ToText(points)}},
                        [](const SocialResult& result) { Log::Info("Score posted: " + result.data.Text()); });
}

// AppLink is set before the callback runs, so the callback can read it.
void SocialNetworkController::SocialNetworkLink(Action callback) {
    AppLink = SocialNetwork::AppLink();
    Answer(callback);
}

void SocialNetworkController::SocialLike() {
    SocialNetwork::OpenPage(page_id);
}

void SocialNetworkController::SocialShare(const std::string& linksite, const std::string& title,
                                          const std::string& caption, const std::string& description,
                                          const std::string& linkpicture) {
    // The page link comes fourth here, although it is the first parameter.
    SocialNetwork::Share({title, caption, description, linksite, linkpicture},
                         LogOutcome("compartilhamento cancelado", "Erro ao compartilhar", "Compartilhado com Sucesso"));
}

void SocialNetworkController::SocialInvite() {
    SocialNetwork::Share({"Come play this great game!", SocialNetwork::AppLink()});
}

void SocialNetworkController::SocialShareWithUsers() {
    SocialNetwork::Share({"Você pode vencer meu score de mais de 8 mil?", SocialNetwork::AppLink()},
                         LogOutcome("desafio cancelado", "Erro ao desafiar", "Desafio Enviado com Sucesso"));
}

void SocialNetworkController::DisplayUserName(const SocialResult& result) {
    Log::Info(result.error.empty() ? result.data["first_name"].AsString() : result.error);
}

} // namespace QovGameLogic
