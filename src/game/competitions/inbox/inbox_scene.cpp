#include "game/app/edition/app_events_controller.h"
#include "game/competitions/inbox/app_activities.h"
#include "game/competitions/inbox/challenge_activity.h"
#include "game/competitions/social/social_network_manager.h"
#include "game/competitions/widgets/action_row_layout.h"
#include "game/competitions/widgets/empty_notes_fill.h"
#include "game/competitions/widgets/fits_its_rows.h"
#include "game/kit/kit.h"
#include "game/kit/taller_room.h"
#include "game/kit/views/spreads_to_fill.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {

namespace {

constexpr float NoteHeight = 220;
constexpr float ListSpacing = 14;
// Where the list has room to spare, the rows grow up to this height, and a taller screen's by over half of what it
// adds, so that two of them stand no further apart than on the drawn shape, and the gaps between the sections then
// widen up to this much: two challenges fill a page on any shape.
constexpr float LargestRow = 480, TallerRowShare = 0.55f, WidestGap = 400;
// A note this tall holds its picture over its words with a margin round them; taller, it is an empty panel.
constexpr float TallestNote = 720;

/// Its picture and its words are placed by the list's `EmptyNotesFill`, which lets it grow.
Node& AddEmptyNote(Node& list, EmptyNotesFill& fill, std::string key, std::string emoji) {
    Node& well = kit::ListRow(list, {.name = "EmptyNote", .place = kit::FullWidth(list, NoteHeight)}).node();
    Image& picture = kit::Icon(well, {.place = Place::Left(44, 120, 120), .emoji = std::move(emoji), .grows = true});
    Text& words = kit::Body(
        well,
        {.place = Place::Fill(200, 20, 36, 20), .key = std::move(key), .color = kit::Mute, .align = TextAlign::Left});
    fill.notes.push_back({.root = well, .picture = picture.node(), .words = words.node()});
    return well;
}

Node& AddRows(Node& list, std::string name) {
    return kit::Column(list, {.name = std::move(name), .spacing = 18, .fitsContent = true});
}

/// A section's title, its note and its rows, which stand together however far apart a tall screen spreads the
/// sections.
Node& AddBlock(Node& list, std::string name) {
    return kit::Column(
        list, {.name = std::move(name), .spacing = ListSpacing, .across = Justify::Stretch, .fitsContent = true});
}

void BuildInbox(Scene& scene) {
    Node& screen = kit::Screen(scene, {.order = kit::Order::Overlay});
    auto& inbox = screen.Add<AppActivities>();
    AddBackKey(
        *kit::Header(screen, {.key = "InboxTitle", .backName = "InboxBackButton", .onBack = AppActivities::Close})
             .back);
    // A short list stands in the middle of the room above the button, rather than leaving a band of nothing under it.
    Node& room = screen.AddChild("ListRoom", Place::Fill(28, kit::HeaderHeight, 28, 230));
    const kit::ScrollParts scroll = kit::ScrollList(room, {.place = Place::Fill(), .spacing = ListSpacing});
    Node& list = scroll.content;
    auto& fill = room.Add<EmptyNotesFill>();
    fill.content = list;
    fill.rowHeight = NoteHeight;
    fill.tallest = TallestNote;
    auto& fit = room.Add<FitsItsRows>();
    fit.panel = scroll.view.node();
    fit.content = list;
    fit.centred = true;

    Node& friends = AddBlock(list, "FriendsBlock");
    kit::Section(friends, {.key = "InboxFriends"});
    inbox.m_friendText = AddEmptyNote(friends, fill, "InboxNoFriends", "🤝");
    inbox.m_socialNetworkFriendsContainer = AddRows(friends, "FriendRows");

    Node& rivals = AddBlock(list, "RivalsBlock");
    kit::Section(rivals, {.key = "InboxRivals"});
    inbox.m_unreadText = AddEmptyNote(rivals, fill, "InboxNoRivals", "📭");
    inbox.m_tutorialFakeChallenge = ChallengeActivity::Create(rivals);
    inbox.m_tutorialFakeChallenge->node().SetActive(false);
    inbox.m_unreadMessagesContainer = AddRows(rivals, "RivalRows");

    // A few challenges take the room that their notes leave, on the drawn shape as on a tall screen, so that two of
    // them read as a page of cards rather than two slim rows between bands of nothing.
    auto& rows = room.Add<kit::SpreadsToFill>();
    rows.Hold(list, {.widest = WidestGap, .centres = false});
    rows.Grow({.name = "ChallengeRow",
               .height = ActionRowLayout::Height,
               .largest = LargestRow + kit::ShareTallerRoom(TallerRowShare, LargestRow, 1).growth,
               .onEveryShape = true});
    rows.LeaveRoomFor(
        {.parts = {inbox.m_friendText, inbox.m_unreadText}, .height = NoteHeight, .tallest = TallestNote});
    fill.rows = rows;

    kit::Button(screen, {.name = "FriendsButton",
                         .place = Place::Bottom(56, 800, 140),
                         .key = "InboxChallengeFriend",
                         .icon = "account-multiple",
                         .onClick = SocialNetworkManager::Show})
        .node()
        .SetActive(!AppEventsController::Settings().DisableSocial);
}

const SceneRegistration registration{AppActivities::SceneName, BuildInbox};

} // namespace

} // namespace QovGameLogic
