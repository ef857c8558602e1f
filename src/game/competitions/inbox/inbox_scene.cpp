#include "game/app/edition/app_events_controller.h"
#include "game/competitions/inbox/app_activities.h"
#include "game/competitions/inbox/challenge_activity.h"
#include "game/competitions/social/social_network_manager.h"
#include "game/kit/kit.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {

namespace {

Node& AddEmptyNote(Node& list, std::string key, std::string emoji) {
    Node& well = kit::ListRow(list, {.name = "EmptyNote", .place = kit::FullWidth(list, 220)}).node();
    kit::Icon(well, {.place = Place::Left(44, 120, 120), .emoji = std::move(emoji)});
    kit::Body(
        well,
        {.place = Place::Fill(200, 20, 36, 20), .key = std::move(key), .color = kit::Mute, .align = TextAlign::Left});
    return well;
}

Node& AddRows(Node& list, std::string name) {
    return kit::Column(list, {.name = std::move(name), .spacing = 18, .fitsContent = true});
}

void BuildInbox(Scene& scene) {
    Node& screen = kit::Screen(scene, {.order = kit::Order::Overlay});
    auto& inbox = screen.Add<AppActivities>();
    AddBackKey(
        *kit::Header(screen, {.key = "InboxTitle", .backName = "InboxBackButton", .onBack = AppActivities::Close})
             .back);
    Node& list = kit::ScrollList(screen, {.place = Place::Fill(28, kit::HeaderHeight, 28, 230)}).content;

    kit::Section(list, {.key = "InboxFriends"});
    inbox.m_friendText = AddEmptyNote(list, "InboxNoFriends", "🤝");
    inbox.m_socialNetworkFriendsContainer = AddRows(list, "FriendRows");

    kit::Section(list, {.key = "InboxRivals"});
    inbox.m_unreadText = AddEmptyNote(list, "InboxNoRivals", "📭");
    inbox.m_tutorialFakeChallenge = ChallengeActivity::Create(list);
    inbox.m_tutorialFakeChallenge->node().SetActive(false);
    inbox.m_unreadMessagesContainer = AddRows(list, "RivalRows");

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
