/*
 * Fills the profile page from one of two sources, chosen by whether m_playerProfileData holds a
 * value. Without it, the page shows the player's own data from GameSettings and StatisticManager
 * at once. With it and a backend id, the opener's data stands first, the profile reply then brings
 * the figures, and a second call brings the inventory whose stars go into the grid. Both ways
 * share ShowSummary and PlaceInGrid. The data is static because the openers run before the scene's
 * component exists.
 */
#include "game/app/profile_screen/profile_manager.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/edition/app_events_controller.h"
#include "game/backend/backend_controller.h"
#include "game/backend/web_service.h"
#include "game/characters/cosmetics/cosmetic_profile.h"
#include "game/characters/locations/scene_location_item.h"
#include "game/characters/pictures/figure_pictures.h"
#include "game/competitions/rankings/app_ranking.h"
#include "game/data/game_settings.h"
#include "game/data/statistic_manager.h"
#include "game/tricks/data/trick_data.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

constexpr std::size_t MostNextStars = 6;

// Works on its own copy of the list, so the lists in GameSettings keep their cards.
CardList StarCardsOf(CardList cards) {
    std::erase_if(cards, [](const CardPtr& card) {
        return !protocol::IsPlayableStar(card->trick->actor) || card->trick->deactiveToPlayer;
    });
    return cards;
}

void CopyStatistic(const Statistic& statistic, ProfileManager::PlayerProfileData& player) {
    player.Victories = statistic.ChallengeVictories;
    player.points = statistic.TotalScore;
    player.precision = StatisticManager::CalculatePrecisionPercentage(statistic.Precision,
                                                                      static_cast<float>(statistic.TotalChallenges));
}

} // namespace

std::optional<ProfileManager::PlayerProfileData> ProfileManager::m_playerProfileData;

void ProfileManager::ShowProfile(PlayerProfileData data, std::string backendID) {
    // An open profile keeps its data: a second request is dropped before it can overwrite the name
    // and id in use.
    if (Scenes::IsPresent(SceneName)) return;
    m_playerProfileData = std::move(data);
    m_backendID = std::move(backendID);
    Scenes::LoadAdditive(SceneName);
}

// Passes no data, and that absence is what makes Start show the player's own profile.
void ProfileManager::ShowOwnProfile() {
    if (!Scenes::IsPresent(SceneName)) Scenes::LoadAdditive(SceneName);
}

void ProfileManager::Wake() {
    leaderboard->SetActive(!AppEventsController::Settings().DisableLeaderboards);
}

void ProfileManager::Start() {
    OPENED = true;
    // Data without an id skips the profile request and shows the opener's figures as they are.
    m_playerProfileData && !m_backendID.empty() ? LoadPlayerProfile(m_backendID) : UpdateData();
}

void ProfileManager::OnDestroy() {
    OPENED = false;
    // Left in place, this would make the next ShowOwnProfile show the other player again.
    m_playerProfileData.reset();
}

void ProfileManager::UpdateData() {
    m_playerProfileData ? UpdateWithProfileData() : UpdateWithPlayerData();
}

void ProfileManager::OnClickClose() {
    // Cleared at the click already, without waiting for OnDestroy.
    OPENED = false;
    Scenes::Unload(SceneName);
}

void ProfileManager::OnClickLeaderboard() {
    OnClickClose();
    AppRanking::Show(AppRanking::RankingStyle::Full);
}

void ProfileManager::UpdateWithPlayerData() {
    const Profile& user = *GameSettings::user;
    PlayerProfileData own{.Name = user.name,
                          .Avatar = user.AvatarUrl,
                          .Look = user.cosmeticProfile,
                          .Level = user.level(),
                          .XP = user.xp(),
                          .reputation = user.Reputation};
    CopyStatistic(StatisticManager::GetStatistic(), own);
    ShowSummary(own);

    const SceneLocationItem& location = SceneLocationItem::LoadOrDefault(user.profileSceneId);
    locationImage->sprite = location.locationStoreImage;
    locationName->SetText(location.locationName);
    trophiesText->SetText(ToText(GameSettings::trophys.size()));

    // ShowProfileWindow can run this update again, so the old pictures go first.
    nextStars->DestroyChildren();
    CardList toWin = StarCardsOf(GameSettings::deactivatedTricks);
    // The minimum also keeps a short list short: resizing four cards to six would add null ones,
    // which the loop dereferences.
    toWin.resize(std::min(toWin.size(), MostNextStars));
    for (const CardPtr& card : toWin) addCardPicture(*nextStars, *card);

    cardGrid->DestroyChildren();
    // Hidden until PlaceInGrid adds a first card, so a player without stars has no empty grid.
    cardGrid->SetActive(false);
    for (const CardPtr& card : StarCardsOf(user.activatedTricks)) PlaceInGrid(*card);
    for (const CardPtr& card : StarCardsOf(user.deckStats)) PlaceInGrid(*card);
}

// Start calls this only when m_playerProfileData is set, which the summary below relies on.
void ProfileManager::LoadPlayerProfile(const std::string& backendID) {
    for (const Ref<Node>& ownOnly : m_completeInfo) ownOnly->SetActive(false);
    // The name and zeros stand until the reply, and after an error.
    ShowSummary(*m_playerProfileData);
    BackendController::Call(protocol::functions::GetProfileByID, Bind(this, &ProfileManager::OnPlayerProfile),
                            {.backendId = backendID});
}

void ProfileManager::OnPlayerProfile(const protocol::OtherPlayer* reply) {
    // After an error the inventory is not requested either, since that call follows from
    // UpdateWithProfileData.
    if (!reply) return;
    // UpdateWithProfileData dereferences the stored data, so an entry is made here if there is
    // none.
    PlayerProfileData& player =
        m_playerProfileData ? *m_playerProfileData : m_playerProfileData.emplace(PlayerProfileData{});
    // A player who is not found shows zeros, as the name alone stood before the reply.
    const protocol::Progress profile = reply->profile.value_or(protocol::Progress{.level = 0});
    player.Level = profile.level;
    player.XP = profile.xp;
    player.reputation = profile.reputation;
    CopyStatistic(reply->statistics.value_or(Statistic()), player);
    UpdateWithProfileData();
}

void ProfileManager::UpdateWithProfileData() {
    ShowSummary(*m_playerProfileData);
    BackendController::Call(protocol::functions::GetUserInventoryByID,
                            Bind(this, &ProfileManager::PlaceOtherPlayersCards), {.backendid = m_backendID});
}

void ProfileManager::PlaceOtherPlayersCards(const protocol::InventoryResult* reply) {
    if (!reply) return Log::Error("Fail to load inventory");
    // Cards are added to the grid, never replaced, so a second reply would show each star twice.
    // The flag is set after the null check, which lets a later reply succeed where an earlier one
    // failed.
    if (std::exchange(m_loaded, true)) return;

    std::set<int> placed;
    for (const protocol::ItemInstance& item : reply->Inventory) {
        const int trickId = ParseInt(item.ItemId).value_or(0);
        // The class is tested first, so other items never enter the set. Two star items with the
        // id 12 give one card, as the second insert fails.
        if (item.ItemClass != protocol::StarItemClass || !placed.insert(trickId).second) continue;
        const CardPtr card = GameSettings::GetCardModel(trickId);
        // An id without a card is logged, and the remaining items are still placed.
        card ? PlaceInGrid(*card) : Log::Error(Format("Fail to load trick {}", trickId));
    }
}

void ProfileManager::ShowSummary(const PlayerProfileData& player) {
    nameText->SetText(player.Name);
    // Grouped as the boards group them, so that a player's score reads the same on both.
    reputationText->SetText(LocalizedDigits(static_cast<int>(player.reputation)));
    precisionText->SetText(LocalizedDecimal(player.precision, 2) + "%");
    pointsText->SetText(LocalizedDigits(player.points));
    victoriesText->SetText(LocalizedDigits(player.Victories));
    ShowLevel(player.Level, player.XP);
    ShowAvatar(player);
}

void ProfileManager::ShowLevel(int level, int xp) {
    levelText->SetText(ToText(level));
    // Level 5 gives the labels 4, 5 and 6.
    for (int step = -1; step <= 1; ++step) levelLabels[step + 1]->SetText(ToText(level + step));
    // At level 1 the label before would read 0, so it is hidden.
    levelLabels.front()->node().SetActive(level > 1);

    const int needed = GameSettings::GetPlayerProgressionByLevel(level).value_or(PlayerProgression()).xp;
    xpLabel->SetText(Format("{}/{}", xp, needed));
    // 50 of 200 fills a quarter of the bar. Where no experience is needed the bar stays empty,
    // which also avoids a division by zero.
    xpBar->fillAmount = needed > 0 ? static_cast<float>(xp) / static_cast<float>(needed) : 0;
}

void ProfileManager::ShowAvatar(const PlayerProfileData& player) {
    // Another player's summary is shown again after the reply, so the face is drawn only while
    // there is no picture; otherwise it could replace one already downloaded.
    if (!avatar->sprite && !player.Look.empty()) avatar->sprite = LookAvatar(CosmeticProfile(player.Look));
    if (player.Avatar.empty()) return;
    WebService::Instance()->GetSprite(player.Avatar, Guard(this, [this](const WebService::SpriteResult& picture) {
                                          // A failed download leaves the drawn face standing.
                                          if (picture.Data) avatar->sprite = picture.Data;
                                      }));
}

// Each card shows the grid and hides the note; repeating that for later cards changes nothing.
void ProfileManager::PlaceInGrid(const CardModel& card) {
    addCardPicture(*cardGrid, card);
    cardGrid->SetActive(true);
    noCardsNote->SetActive(false);
}

} // namespace QovGameLogic
