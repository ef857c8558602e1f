/*
 * Builds a row of the friends list and starts a challenge from its button. Create lays out the row
 * and keeps its parts, which Initialize then fills from one friend's record. A press goes on
 * through the deck screen if one is open, and otherwise selects the common game and goes through
 * the main menu.
 */
#include "game/competitions/social/social_network_friend_item.h"

#include "game/competitions/widgets/player_rows.h"
#include "game/data/game_settings.h"
#include "game/match/game_app_director.h"
#include "game/match/game_manager.h"
#include "game/tricks/screens/app_trick_manager.h"
#include "game/ui/menu/app_main_menu.h"
#include "game/ui/sound/sound_manager.h"

namespace QovGameLogic {

SocialNetworkFriendItem& SocialNetworkFriendItem::Create(Node& list) {
    const ActionRowParts row = BuildActionRow(list, "FriendRow", "ChallengeButton");
    kit::SetKey(*row.button.label, "FriendsChallenge");
    // CreateFriendChallenge plays its own sound, so the button's is cleared to keep a press from
    // sounding twice.
    row.button.sound.clear();

    auto& item = row.root.Add<SocialNetworkFriendItem>();
    item.avatar = row.avatar;
    item.name = row.name;
    item.level = row.note;
    item.actionButton = row.button;
    return item;
}

void SocialNetworkFriendItem::Initialize(const protocol::FriendInfo& info, bool canBeChallenged) {
    ShowFace(*avatar, info.Profile.AvatarUrl, info.Profile.Look);
    ShowName(*name, info.TitleDisplayName);
    level->SetText(LevelLabel(info.Profile));
    actionButton->node().SetActive(canBeChallenged);
    // The id is copied into the handler, because info is only a reference and the press comes
    // later.
    actionButton->onClick.Add(this, [id = info.FriendBackendId] { CreateFriendChallenge(id); });
}

void SocialNetworkFriendItem::CreateFriendChallenge(const std::string& backendId) {
    // An empty deck only gets an alert, and a later challenge must not go to this friend.
    if (!GameSettings::user->deckStats.empty()) GameAppDirector::socialNetworkFriendBackendId = backendId;
    SoundManager::instance()->PlaySound("ui_confirm");
    if (auto* deckScreen = FindComponent<AppTrickManager>()) return deckScreen->PlayChallengeMode();
    GameManager::SelectCommonGame();
    AppMainMenu::SendChallenge("LoadingGameMode");
}

} // namespace QovGameLogic
