/*
 * Logs the player in, links outside identities to the account, and reads or changes its profile.
 * Device, custom and iOS logins go through LogIn, which stores BackendId and SessionTicket before
 * it answers; Login then checks through TestForNewAccount whether the account is new. Logins and
 * links made with a token from another service only log their outcome. Login, LoadPlayerProfile
 * and the display name change run under a WatchedRequest, so their handlers call Settle first and
 * give no answer once the timeout has given one.
 */
#include "game/backend/backend_controller.h"

#include "game/backend/client/reply_handling.h"
#include "game/backend/client/service_client.h"
#include "game/backend/client/watched_request.h"
#include "platform/device.h"
#include "protocol/wire.h"

namespace QovGameLogic {
namespace {

namespace Route = protocol::Route;
using protocol::IdentityKind;

protocol::LoginRequest DeviceLogin(const std::string& titleId, IdentityKind kind) {
    const platform::DeviceFacts& facts = platform::Device::Facts();
    return {.titleId = titleId,
            .deviceId = platform::Device::UniqueId(),
            .kind = kind,
            .deviceModel = facts.model,
            .operatingSystem = facts.operatingSystem};
}

void LogIn(const protocol::LoginRequest& login, const LoginCallback& callback) {
    ServiceClient::Login(
        login,
        [callback](const protocol::LoginResult& result) {
            // Stored before the answer, because the callback may need them: TestForNewAccount asks
            // for the account by BackendId.
            BackendController::BackendId = result.playerId;
            BackendController::SessionTicket = result.sessionTicket;
            Log::Info(result.playerId + (result.newlyCreated ? " (new account)" : " (existing account)"));
            Answer(callback, result.newlyCreated ? LoginCode::NewAccount : LoginCode::ExistingAccount);
        },
        [callback](const ErrorReply& error) {
            Log::Error("Error logging in player with custom ID:" + error.message);
            Answer(callback, LoginCode::Failed);
        });
}

/// An account that has never logged in since it was made counts as new, whatever the login said.
void TestForNewAccount(LoginCode code, const LoginCallback& callback) {
    // Reached without a ticket when the login failed or timed out and there was no earlier
    // session; there is then no account to ask about.
    if (!ServiceClient::IsLoggedIn()) return Answer(callback, LoginCode::Failed);
    ServiceClient::Ask<AccountInfo>(
        Route::Account, ToJson(protocol::PlayerRequest{BackendController::BackendId}),
        [code, callback](const AccountInfo& account) {
            // Equal times turn any code into NewAccount. Otherwise the caller's code passes
            // through, so ExistingAccount stays ExistingAccount and Failed stays Failed.
            Answer(callback, account.created == account.lastLogin ? LoginCode::NewAccount : code);
        },
        [callback](const ErrorReply& error) {
            Log::Error(error.message);
            Answer(callback, LoginCode::Failed);
        });
}

void LogFailure(const ErrorReply& error) {
    Log::Error("Signing in through another service failed: " + error.message);
}

// The token travels in the deviceId field, and kind marks it as something other than a device id.
// ServiceClient remembers this login like any other, so an expired session is renewed by repeating
// the same token.
void LogInWithOutsideIdentity(IdentityKind kind, const std::string& token) {
    ServiceClient::Login(
        {.titleId = ServiceClient::TitleId, .deviceId = token, .kind = kind},
        [](const protocol::LoginResult& result) { Log::Info("Signed In as " + result.playerId); }, LogFailure);
}

void Link(IdentityKind kind, const std::string& token, bool force) {
    // The account plays on as the device's alone, as it would after the refusal.
    if (!ServiceClient::TakesOutsideIdentities()) {
        return Log::Info(Format("The service takes no identity from {}, so the account is not linked to it", kind));
    }
    // The token is a credential, and stays out of the log.
    ServiceClient::Post(
        Route::Link, ToJson(protocol::LinkRequest{kind, token, force}),
        [kind](const Json&) { Log::Info(Format("Signed In as {} ({})", BackendController::BackendId, kind)); },
        LogFailure);
}

/// Sends a change to the account whose outcome is only logged.
void UpdateAndLog(const char* route, const Json& body, const char* what) {
    // The pointer in what is kept until the reply arrives in a later frame, so it must be a string
    // literal or live at least as long.
    ServiceClient::Post(
        route, body, [what](const Json&) { Log::Info(Format("User {} successsfully updated", what)); },
        [what](const ErrorReply& error) { Log::Error(Format("Error on Update {} {}", what, WithDetails(error))); });
}

} // namespace

void BackendController::Login(const std::string& titleId, LoginCallback callback) {
    const WatchedRequest request([callback] { TestForNewAccount(LoginCode::Failed, callback); });
    LogIn(DeviceLogin(titleId, IdentityKind::Device), [request, callback](LoginCode code) {
        // Settle stops the watchdog before the account query goes out, so the 40 seconds cover the
        // login alone. After a timeout a late reply still stores BackendId and the ticket, but
        // gives no second answer.
        if (request.Settle()) TestForNewAccount(code, callback);
    });
}

void BackendController::IOSLogin(const std::string& titleId, LoginCallback callback) {
    LogIn(DeviceLogin(titleId, IdentityKind::IosDevice), callback);
}

void BackendController::CustomLogin(const std::string& titleId, LoginCallback callback, bool showLoading) {
    // No watchdog runs here: the loading screen stays until LogIn answers, which it does on both
    // success and failure.
    ShowLoadingScreen(showLoading);
    LogIn(DeviceLogin(titleId, IdentityKind::CustomId), [callback](LoginCode code) {
        HideLoadingScreen();
        Answer(callback, code);
    });
}

void BackendController::GamesServiceLogin(const std::string& serverAuthCode) {
    LogInWithOutsideIdentity(IdentityKind::GamesService, serverAuthCode);
}

void BackendController::GameCenterLogin(const std::string& gameCenterId) {
    LogInWithOutsideIdentity(IdentityKind::GameCenter, gameCenterId);
}

void BackendController::LinkGamesServiceAccount(const std::string& serverAuthCode, bool forceLink) {
    Link(IdentityKind::GamesService, serverAuthCode, forceLink);
}

void BackendController::LinkGameCenterAccount(const std::string& gameCenterId, bool forceLink) {
    Link(IdentityKind::GameCenter, gameCenterId, forceLink);
}

// The callback gets null after a timeout or an error. Otherwise the pointer leads to a record that
// may be used only during the call. An empty backendId means the player who is logged in.
void BackendController::LoadPlayerProfile(const std::string& backendId, ReplyCallback<AccountInfo> callback,
                                          bool showLoading) {
    const WatchedRequest request(showLoading, [callback] { Answer(callback, nullptr); });
    ServiceClient::Ask<AccountInfo>(
        Route::Account, ToJson(protocol::PlayerRequest{backendId.empty() ? BackendId : backendId}),
        [request, callback](const AccountInfo& account) {
            Log::Info("User Info Successsfully loaded");
            if (request.Settle()) Answer(callback, &account);
        },
        [request, callback](const ErrorReply& error) {
            Log::Error("Error on Load User Info: " + WithDetails(error));
            if (request.Settle()) Answer(callback, nullptr);
        });
}

void BackendController::UpdatePlayerProfile(const std::string& name, const std::string& minimumAgeRange,
                                            const std::string& gender, const std::string& email,
                                            const std::string& pictureProfile, FunctionCallback callback,
                                            bool showLoading, ErrorCallback onError) {
    // The callback can tell three outcomes apart: a null Json for a timeout, true for success and
    // false for an error, the last only when onError is empty.
    const WatchedRequest request(showLoading, [callback] { Answer(callback, Json()); });
    ServiceClient::Post(
        Route::DisplayName, ToJson(protocol::DisplayNameRequest{name}),
        [request, callback](const Json&) {
            Log::Info("User Title Name successsfully updated");
            if (request.Settle()) Answer(callback, Json(true));
        },
        [request, callback, onError](const ErrorReply& error) {
            Log::Error("Error on Update Title Name " + WithDetails(error));
            if (!request.Settle()) return;
            onError ? onError(error) : Answer(callback, Json(false));
        });

    // These go out at once, without waiting for the name change, and neither request stops the
    // other. One filled field is enough to send all three: with only gender set, age_range and
    // email go as empty strings.
    if (!gender.empty() || !minimumAgeRange.empty() || !email.empty()) {
        const protocol::WriteUserDataRequest facts{
            {{"gender", gender}, {"age_range", minimumAgeRange}, {"email", email}}};
        UpdateAndLog(Route::WriteUserData, ToJson(facts), "Demographics");
    }
    if (!pictureProfile.empty())
        UpdateAndLog(Route::Avatar, ToJson(protocol::AvatarRequest{pictureProfile}), "Picture");
}

} // namespace QovGameLogic
