#include "game/competitions/social/social_network_manager.h"
#include "game/competitions/widgets/action_row_layout.h"
#include "game/competitions/widgets/fits_its_rows.h"
#include "game/competitions/widgets/pitch_note.h"
#include "game/kit/kit.h"
#include "game/kit/views/spreads_to_fill.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {

namespace {

constexpr float FooterHeight = 230;
constexpr float ActionBottom = 56, ActionHeight = 140;
// Where a few friends leave room to spare, their rows grow as tall as this, and stand this much further apart at most:
// a list, not a stack of cards.
constexpr float LargestRow = 224, WidestGap = 40;

/// The pitch to connect stands in the middle of the room between the header and the button, and grows into a tall
/// screen.
Node& BuildEmptyNote(Node& screen) {
    Node& room = screen.AddChild("EmptyNoteRoom", Place::Fill(0, kit::HeaderHeight, 0, ActionBottom + ActionHeight));
    return BuildPitch(room, {.emoji = "🤝", .titleKey = "FriendsPitchTitle", .textKey = "FriendsPitchText"});
}

void BuildFriends(Scene& scene) {
    Node& screen = kit::Screen(scene, {.order = kit::Order::Overlay});
    auto& friends = screen.Add<SocialNetworkManager>();
    AddBackKey(*kit::Header(screen, {.key = "FriendsTitle",
                                     .backName = "FriendsBackButton",
                                     .onBack = SocialNetworkManager::CloseSocialNetworkFriendsScreen})
                    .back);
    // A few friends stand in the middle of the room above the button, rather than leaving a band of nothing under
    // them.
    Node& room = screen.AddChild("FriendsRoom", Place::Fill(28, kit::HeaderHeight, 28, FooterHeight));
    const kit::ScrollParts list = kit::ScrollList(room, {.place = Place::Fill()});
    auto& fit = room.Add<FitsItsRows>();
    fit.panel = list.view.node();
    fit.content = list.content;
    fit.centred = true;
    friends.socialFriendsListTransform = list.content;
    // A few friends take a tall screen's room in taller rows, and stand a little apart on any screen.
    auto& rows = room.Add<kit::SpreadsToFill>();
    rows.Hold(list.content, {.widest = WidestGap, .centres = false});
    rows.Grow({.name = "FriendRow", .height = ActionRowLayout::Height, .largest = LargestRow});
    friends.emptyNote = BuildEmptyNote(screen);

    const Placement action = Place::Bottom(ActionBottom, 640, ActionHeight);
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
