/*
 * Runs the friends screen by following the login state on every frame: once the player is logged
 * in, it loads the list and swaps the connect button for the invite button. isLoaded ends the
 * asking when friends have come, and m_loading keeps a second request from starting beside the
 * first. With isConfigScreen set, only the button's picture is kept up to date, and the list is
 * left alone.
 */
#include "game/competitions/social/social_network_manager.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/backend/backend_controller.h"
#include "game/competitions/social/social_network_controller.h"
#include "game/competitions/social/social_network_friend_item.h"
#include "game/data/constants.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/menu/app_main_menu.h"
#include "platform/social/social_network.h"

namespace QovGameLogic {

namespace {

/// An empty list is asked for again, since the accounts may not have been linked yet; but not on every frame.
constexpr float SecondsBetweenAsking = 1;

} // namespace

void SocialNetworkManager::Show() {
    if (!Scenes::IsPresent(SceneName)) Scenes::LoadAdditive(SceneName);
}

void SocialNetworkManager::Start() {
    // OPENED tells of the real screen only, so a config button neither sets nor clears it.
    if (!isConfigScreen) OPENED = true;
}

void SocialNetworkManager::OnDestroy() {
    if (!isConfigScreen) OPENED = false;
}

void SocialNetworkManager::Update() {
    const bool loggedIn = SocialNetworkController::IsLoggedIn();
    stateImage->sprite = loggedIn ? checkedSprite : uncheckedSprite;
    if (isConfigScreen || !loggedIn) return;

    // The exchange sets m_loading and returns its old value: the first frame gets false and asks,
    // the next gets true and does not.
    if (!isLoaded && !std::exchange(m_loading, true))
        LoadFriendList(Bind(this, &SocialNetworkManager::OnFriendsListed));
    socialButton->node().SetActive(false);
    inviteButton->node().SetActive(true);
}

void SocialNetworkManager::LoadFriendList(std::function<void(int)> onLoadCompleted) {
    // This call only logs names; the rows come from the backend's list below.
    SocialNetworkController::GetFriends();
    BackendController::GetFriends(Guard(this, [this, onLoadCompleted](const std::vector<FriendInfo>* friends) {
        if (!friends) return;
        for (const FriendInfo& info : *friends) {
            SocialNetworkFriendItem::Create(*socialFriendsListTransform).Initialize(info, true);
        }
        onLoadCompleted(static_cast<int>(friends->size()));
    }));
}

void SocialNetworkManager::OnFriendsListed(int friends) {
    isLoaded = friends > 0;
    emptyNote->SetActive(!isLoaded);
    // With no friends, m_loading is cleared after the pause, and Update asks again. With three,
    // isLoaded stops Update before it looks at m_loading.
    if (!isLoaded) After(SecondsBetweenAsking, [this] { m_loading = false; });
}

void SocialNetworkManager::ClickSocialNetworkButton() {
    // Logging in needs no confirmation, while logging out is handed to a yes/no alert.
    if (!SocialNetworkController::IsLoggedIn()) return SocialNetworkController::DoSocialLogin();
    AlertBox::Alert(Localized("DisconnectSocialNetworkAlert"), Localized("DisconnectSocialNetworkAlertText"),
                    AlertBox::ALERT_YN, {}, SocialNetworkController::SocialLogout);
}

void SocialNetworkManager::InviteFriend() {
    platform::SocialNetwork::Share({Localized("inviteFriendsMessage"), Constants::OneLink});
    AlertBox::Alert(Localized("InviteCopiedTitle"), Localized("InviteCopiedText"), AlertBox::ALERT_OK, {}, {}, {},
                    true);
}

void SocialNetworkManager::CloseSocialNetworkFriendsScreen() {
    Scenes::Unload(SceneName);
}

void SocialNetworkManager::SendChallengeConfig() {
    CloseSocialNetworkFriendsScreen();
    AppMainMenu::SendChallengeConfig("TricksManager");
}

} // namespace QovGameLogic
