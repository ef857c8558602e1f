#pragma once

#include "base/json.h"

#include <functional>
#include <map>
#include <memory>

namespace nd {
class Texture;
}

namespace nd::platform {

/// Who the player says they are.
struct SocialAccount {
    std::string name;
    /// A web address; empty for no picture.
    std::string picture;
    bool operator==(const SocialAccount&) const = default;
};

struct SocialResult {
    /// Empty unless it failed.
    std::string error;
    bool cancelled = false;
    Json data;
    std::shared_ptr<Texture> picture;

    [[nodiscard]] bool Succeeded() const { return error.empty() && !cancelled; }
};

/// What the network borrows from the game, having no window and no server of its own.
struct SocialHost {
    /// Shows the login dialog, filled in with the last account. The answer is nothing when it is cancelled.
    std::function<void(SocialAccount, std::function<void(std::optional<SocialAccount>)>)> showLogin;
    /// Calls a route of the service as the player. The answer is null after a failure.
    std::function<void(std::string route, const Json& body, std::function<void(const Json&)>)> askService;
    /// Told when the dialog covers the game, and when it has gone.
    std::function<void(bool gameShown)> onHideGame;
};

/// Stands in for a social network. The account lives on this device, friends and scores are the service's, and sharing
/// goes through the clipboard. Callbacks may be null, and run in a later frame. Main thread only.
class SocialNetwork {
public:
    using Callback = std::function<void(const SocialResult&)>;
    using Form = std::map<std::string, std::string>;

    static void Initialize(SocialHost host);
    [[nodiscard]] static bool IsInitialized();

    /// A login outlasts the run.
    [[nodiscard]] static bool IsLoggedIn();
    static void LogIn(Callback callback);
    static void LogOut();
    /// A secret of this device, the same after every login. Empty while logged out.
    [[nodiscard]] static std::string AccessToken();

    /// Knows "/me", "/me/friends", "/me/picture?redirect=false", "/<id>/picture?width=N" and "/app/scores".
    static void Get(const std::string& path, Callback callback);
    /// Knows "/me/scores/", with the field "score".
    static void Post(const std::string& path, const Form& form, Callback callback);

    /// Puts the lines that are not empty on the clipboard.
    static void Share(const std::vector<std::string>& lines, Callback callback = {});
    [[nodiscard]] static std::string AppLink();
    static void OpenPage(std::string_view pageId);
};

} // namespace nd::platform
