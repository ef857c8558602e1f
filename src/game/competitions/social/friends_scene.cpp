#include "game/competitions/social/social_network_manager.h"
#include "game/kit/kit.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {

namespace {

constexpr float FooterHeight = 230;

Node& BuildEmptyNote(Node& screen) {
    Node& note = screen.AddChild("EmptyNote", Place::Centre(0, -60, 860, 760));
    kit::Glow(note, {.place = Place::Top(-110, 640, 640), .color = kit::Aqua.WithAlpha(0.5f)});
    kit::Bob(kit::Icon(note, {.place = Place::Top(70, 280, 280), .emoji = "🤝"}).node());
    kit::Title(note, {.place = Place::TopBand(420, 110), .key = "FriendsPitchTitle"});
    kit::Body(note, {.place = Place::TopBand(540, 200), .key = "FriendsPitchText", .color = kit::Mute});
    return note;
}

void BuildFriends(Scene& scene) {
    Node& screen = kit::Screen(scene, {.order = kit::Order::Overlay});
    auto& friends = screen.Add<SocialNetworkManager>();
    AddBackKey(*kit::Header(screen, {.key = "FriendsTitle",
                                     .backName = "FriendsBackButton",
                                     .onBack = SocialNetworkManager::CloseSocialNetworkFriendsScreen})
                    .back);
    friends.socialFriendsListTransform =
        kit::ScrollList(screen, {.place = Place::Fill(28, kit::HeaderHeight, 28, FooterHeight)}).content;
    friends.emptyNote = BuildEmptyNote(screen);

    const Placement action = Place::Bottom(56, 640, 140);
    auto& connect = kit::Button(screen, {.name = "ConnectButton",
                                         .place = action,
                                         .key = "connect",
                                         .icon = "account-plus",
                                         .onClick = Bind(friends, &SocialNetworkManager::ClickSocialNetworkButton)});
    friends.socialButton = connect;
    friends.stateImage = connect.icon;
    friends.checkedSprite = kit::IconSprite("account-check");
    friends.uncheckedSprite = connect.icon->sprite;

    friends.inviteButton =
        kit::SecondaryButton(screen, {.name = "InviteButton",
                                      .place = action,
                                      .key = "FriendsInvite",
                                      .icon = "share-variant",
                                      .onClick = Bind(friends, &SocialNetworkManager::InviteFriend)});
    friends.inviteButton->node().SetActive(false);
}

const SceneRegistration registration{SocialNetworkManager::SceneName, BuildFriends};

} // namespace

} // namespace QovGameLogic
