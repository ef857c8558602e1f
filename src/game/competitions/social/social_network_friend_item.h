#pragma once

#include "game/prelude.h"
#include "protocol/leaderboard.h"

namespace nd {
class Button;
class Image;
class Text;
} // namespace nd

namespace QovGameLogic {

/// One row of the friends screen.
class SocialNetworkFriendItem : public Component {
public:
    static SocialNetworkFriendItem& Create(Node& list);

    void Initialize(const protocol::FriendInfo& info, bool canBeChallenged);
    /// Plays the player's deck; the results send that run to the friend.
    static void CreateFriendChallenge(const std::string& backendId);

    Ref<Image> avatar;
    Ref<Text> name, level;
    Ref<Button> actionButton;
};

} // namespace QovGameLogic
