#include <algorithm>

#include "game/competitions/social/social_network_manager.h"
#include "game/competitions/widgets/action_row_layout.h"
#include "game/competitions/widgets/fits_its_rows.h"
#include "game/kit/kit.h"
#include "game/kit/taller_room.h"
#include "game/kit/views/grows_into_room.h"
#include "game/kit/views/spreads_to_fill.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {

namespace {

constexpr float FooterHeight = 230;
constexpr float ActionBottom = 56, ActionHeight = 140;
// How much larger than on a phone the pitch is drawn where there is room, and of the room's height the most it takes.
constexpr float LargestGrowth = 1.3f, HeightTaken = 0.85f;
// Where a few friends leave room to spare, their rows grow as tall as this, and stand this much further apart at most:
// a list, not a stack of cards.
constexpr float LargestRow = 224, WidestGap = 40;
// The pitch's title keeps this far inside it, and so clear of the screen's sides when it grows to the screen's width;
// its sentence, of shorter lines, breaks into two as it stands.
constexpr float TitleInset = 60, TextInset = 20;
// Of the points that a taller screen adds, what the pitch's picture grows by inside its glow, up to the most, and what
// the glow and the words stand further apart by. The picture is drawn from a large emoji, sharp at that size; the glow
// keeps its size, no wider than the screen once the pitch grows to the screen's width.
constexpr float PictureShare = 0.6f, MostPictureGrowth = 240, ApartShare = 0.5f;
// The picture in the middle of its glow, which takes the pitch's upper half, so that the pitch fills the room between
// the header and the button rather than stand small in the middle of it; the picture no larger on the drawn shape,
// where the glow round it holds the pitch's top. The words stand under the glow.
constexpr float GlowSide = 800, SparklesSide = 660, PictureSide = 340, TitleTop = GlowSide + 10,
                NoteHeight = TitleTop + 290;
// Round a picture grown past them the glints keep this far out from its middle; and they run down into the room
// between the glow and the words, as far as the glow's foot, so that it does not stand bare.
constexpr float SparklesRim = 120;

/// The pitch to connect stands in the middle of the room between the header and the button, and grows into a tall
/// screen.
Node& BuildEmptyNote(Node& screen) {
    Node& room = screen.AddChild("EmptyNoteRoom", Place::Fill(0, kit::HeaderHeight, 0, ActionBottom + ActionHeight));
    // The screen's width bounds how far the pitch grows, so on a taller screen its picture grows inside the glow, and
    // its words stand further below the glow, to take the height that the pitch's growth leaves.
    const float added = kit::AddedHeight();
    const float apart = added * ApartShare, picture = PictureSide + std::min(added * PictureShare, MostPictureGrowth);
    const float titleTop = TitleTop + apart;
    Node& note = room.AddChild("EmptyNote", Place::Centre(860, NoteHeight + apart));
    room.Add<kit::GrowsIntoRoom>().Hold(note, {.share = {1, HeightTaken}, .largest = LargestGrowth});
    // The glow round the picture marks the block's top, and the words its foot.
    kit::Glow(note, {.place = Place::Top(0, GlowSide, GlowSide), .color = kit::Aqua.WithAlpha(0.5f)});
    // Glints round the picture, inside the glow and so clear of the screen's sides, light the glow's bare rim, and on a
    // taller screen the room between the glow and the words.
    const float sparkles = std::max(SparklesSide, picture + SparklesRim);
    kit::Sparkles(note, {.place = Place::Top((GlowSide - sparkles) / 2, sparkles, sparkles + apart), .count = 9});
    kit::Bob(
        kit::Icon(note, {.place = Place::Top((GlowSide - picture) / 2, picture, picture), .emoji = "🤝"}).node());
    kit::Title(note, {.place = Place::TopBand(titleTop, 110, TitleInset), .key = "FriendsPitchTitle"});
    kit::Body(note,
              {.place = Place::TopBand(titleTop + 120, 170, TextInset), .key = "FriendsPitchText", .color = kit::Mute});
    return note;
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
