#pragma once

#include "game/prelude.h"

namespace nd {
class Texture;
}

namespace nd::platform {
struct SocialResult;
}

namespace QovGameLogic {

/// One friend's best score, as the social network tells it.
struct RankingDataModel {
    bool me = false;
    std::string id;
    std::string name;
    std::shared_ptr<Texture> image;
    std::int64_t points = 0;
    /// From 1.
    int rank = 0;
};

/// The game's side of the social network: the account and its link to the player's, sharing, and app events. Every
/// failure is only logged.
class SocialNetworkController {
public:
    using LoginCallback = std::function<void(bool loggedIn)>;
    using ScoresCallback = std::function<void(const std::vector<RankingDataModel>& rows, bool error)>;

    static constexpr const char* AvatarKey = "AVATAR_URL";
    static constexpr const char* page_id = "neverdrop";
    /// Set by SocialNetworkLink.
    static inline std::string AppLink;
    static inline const StartState AppLinkAtStart{AppLink};

    /// Logs in, links the two accounts, and copies the name and the picture to the player's. A login that fails or is
    /// cancelled does not call back.
    static void SocialLogin(LoginCallback callback = {});
    static void DoSocialLogin(LoginCallback callback) { SocialLogin(std::move(callback)); }
    /// Only logs how it went.
    static void DoSocialLogin();
    static void SocialPublishLogin(LoginCallback callback);
    static void SocialLogout();
    [[nodiscard]] static bool IsLoggedIn();

    /// Only logs their names.
    static void GetFriends();
    static void SocialGetFriendsLeaderboard(ScoresCallback callback);
    static void SocialSaveLeaderboard(int points);

    static void SocialNetworkLink(Action callback);
    static void SocialLike();
    static void SocialShare(const std::string& linksite, const std::string& title, const std::string& caption,
                            const std::string& description, const std::string& linkpicture);
    static void SocialInvite();
    static void SocialShareWithUsers();
    static void DisplayUserName(const platform::SocialResult& result);

    /// Starts the network's app tracking. Until then, its events are dropped.
    static void ActivateApp();
    static void CustomEvent(std::string_view name, std::optional<float> valueToSum, const Json& parameters);
    static void CustomPurchase(float amount, std::string_view currency, std::string_view itemType,
                               std::string_view itemID);
};

} // namespace QovGameLogic
