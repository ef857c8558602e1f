#pragma once

#include "game/prelude.h"

namespace nd {
class Button;
class Image;
class Sprite;
} // namespace nd

namespace QovGameLogic {

/// The friends screen: connect, invite, and pick a friend to challenge.
class SocialNetworkManager : public Component {
public:
    static constexpr const char* SceneName = "SocialNetworkFriendsList";
    static inline bool OPENED = false;
    static inline const StartState OPENEDAtStart{OPENED};

    static void Show();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ClickSocialNetworkButton();
    void InviteFriend();
    static void CloseSocialNetworkFriendsScreen();
    /// Leaves for the deck, from which a challenge is played.
    static void SendChallengeConfig();
    /// Does not call back when the request fails.
    void LoadFriendList(std::function<void(int friends)> onLoadCompleted);

    /// It is no screen, but a button that shows and switches the login.
    bool isConfigScreen = false;
    Ref<Node> socialFriendsListTransform;
    Ref<Button> socialButton, inviteButton;
    /// The connect button's picture.
    Ref<Image> stateImage;
    std::shared_ptr<Sprite> checkedSprite, uncheckedSprite;
    /// What fills the screen until there are friends to list.
    Ref<Node> emptyNote;

private:
    void OnFriendsListed(int friends);

    bool isLoaded = false;
    bool m_loading = false;
};

} // namespace QovGameLogic
