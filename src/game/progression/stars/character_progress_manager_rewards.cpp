#include "base/random.h"
#include "game/app/edition/app_events_controller.h"
#include "game/backend/backend_controller.h"
#include "game/backend/network_manager.h"
#include "game/backend/offline/offline_ledger.h"
#include "game/backend/player/player_sync.h"
#include "game/competitions/achievements/achievment_manager.h"
#include "game/data/game_settings.h"
#include "game/progression/level_up/character_progress_ui_manager.h"
#include "game/progression/stars/character_progress_manager.h"
#include "game/progression/stars/stars_randomize_controller.h"
#include "game/tricks/data/trick_data.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {
namespace {

using protocol::LootBoxItens;

// The tricks below these ids belong to lessons and mini-games.
constexpr int FirstPrizeTrick = 46, LastPrizeTrick = 199;
constexpr int FirstEpicLevel = 4;

TrickList PrizeTricks() {
    std::vector<int> ids;
    if (const auto* catalog = NetworkManager::instance()->GetCatalog("Tricks")) {
        for (const CatalogItem& item : *catalog) {
            const int id = ParseInt(item.ItemId).value_or(0);
            if (id >= FirstPrizeTrick && id <= LastPrizeTrick) ids.push_back(id);
        }
    }
    return TrickData::LoadOnDemandTrickList(ids);
}

void ShowStarRising() {
    if (CharacterProgressUIManager::instance) CharacterProgressUIManager::instance->ShowLevelUpActorEffect();
}

/// Online, `level` is what the service stored, which the card here may not yet agree with, and the reply has shown
/// the coins that it left; offline the game pays here.
void Raise(CardModel& card, int level) {
    card.level = level;
    GameSettings::SaveData();
    ProfileView::Refresh();
    ShowStarRising();
}

/// The level that the service gave the star, which owns it if it was new.
void ApplyWonStar(const protocol::PlayerLevelUpActorResult& result) {
    if (result.ActorId == 0 || result.ActorNewLevel < 1) return;
    if (FindCard(GameSettings::deactivatedTricks, result.ActorId))
        GameSettings::UnlockCardToPlayer(std::to_string(result.ActorId));
    if (const CardPtr card = GameSettings::GetCardModel(result.ActorId)) card->level = result.ActorNewLevel;
    GameSettings::SaveData();
}

/// A request whose answer was lost may yet have been carried out: the service tells what it holds.
void ReadBackFromService() {
    PlayerSync::RefreshFromService(ProfileView::Refresh);
}

/// The victory window shows before the answer, so a card that did not rise needs saying. After a time-out the
/// watchdog has said so already.
void UpgradeFailed(bool said) {
    if (!said) {
        AlertBox::Alert(Localized("Server Error"), Localized("TrickUpgradeFailed"), AlertBox::ALERT_OK, {}, {}, {},
                        false, AlertPicture::Problem);
    }
    ReadBackFromService();
}

} // namespace

void CharacterProgressManager::ChallengeRewardReceived() {
    const int trickId = selectedCardModel ? selectedCardModel->trick->id : 0;
    // First, because a change of experience makes the menu look at the state again.
    state = CharacterProgressState::ChallengeCardReceived;
    if (AppEventsController::OfflineMode()) {
        UpdateCurrentActorCardModelList();
        return HandleOfflineLevelUp(trickId);
    }

    // Online the star rises only by the answer, so that a lost one leaves the card as the service holds it.
    const auto onReply = Keep(this, [this](const protocol::PlayerLevelUpResult* result) {
        if (!result) return;
        playerLevelUpResult = *result;
        ApplyWonStar(result->ActorResult);
        HandleLevelUpResult(result->ActorResult);
    });
    BackendController::Call(protocol::functions::PlayerLevelUp, onReply, {.actorItemId = trickId});
}

void CharacterProgressManager::UpdateCurrentActorCardModelList() {
    if (!selectedCardModel) return;
    const int trickId = selectedCardModel->trick->id;
    if (FindCard(GameSettings::deactivatedTricks, trickId)) {
        GameSettings::UnlockCardToPlayer(std::to_string(trickId));
    } else if (!selectedCardModel->MaxLevel()) {
        ++selectedCardModel->level;
    }
    GameSettings::SaveData();
}

void CharacterProgressManager::HandleOfflineLevelUp(int trickId) {
    // The level and the emptied bar follow when the level-up's window raises the level.
    HandleLevelUpResult(
        {.ActorId = trickId, .LevelUp = true, .ActorNewLevel = GameSettings::GetActorProgression(trickId)});
    GameSettings::SaveData();
}

void CharacterProgressManager::HandleLevelUpResult(const protocol::PlayerLevelUpActorResult& result) {
    auto* const achievements = AchievmentManager::Instance();
    if (achievements && currentActorCardModelList.empty())
        achievements->UnlockAchievment(AchievmentManager::Achievments::Unlock10QovStars, 0);
    StarsRandomizeController::ResetRandomize();
    if (result.LevelUp) ShowStarRising();
    AnalyticsController::CustomEvent("levelup", "LevelUpVictoryWindow",
                                     {{"actor", result.ActorId}, {"level", result.ActorNewLevel}});
}

void CharacterProgressManager::UpgradeActorCard() {
    const CardPtr card = cardToLevelUp;
    if (!card || card->MaxLevel()) return;
    if (AppEventsController::OfflineMode()) {
        // Offline the game keeps the balances itself, by the service's rule.
        if (!OfflineLedger::TrySpend(protocol::Currency::Coins, card->cost())) return;
        return Raise(*card, card->level + 1);
    }
    BackendController::Call(
        protocol::functions::UpgradeItem,
        [card](const protocol::UpgradeReply* reply) {
            if (!reply || !reply->data) return UpgradeFailed(!reply);
            Raise(*card, reply->data->level);
        },
        {.itemID = card->itemID, .level = std::to_string(card->level), .chargeKey = BackendController::NewChargeKey()},
        true, [](const ErrorReply&) { UpgradeFailed(false); });
}

void CharacterProgressManager::UpgradeDuplicateStar(CardPtr card) {
    const CardPtr challenged = std::exchange(cardToLevelUp, std::move(card));
    UpgradeActorCard();
    cardToLevelUp = challenged;
}

std::vector<protocol::RewardRoll> CharacterProgressManager::GetOfflineRolls() {
    Random& random = Random::Shared();
    const int commons = random.Range(2, 5);
    const int rares = random.Range(0, 3);
    const int chance = random.Range(0, 100);
    TrickList tricks = PrizeTricks();
    random.Shuffle(tricks);

    std::vector<protocol::RewardRoll> rolls;
    const auto add = [&](RarityType rarity, LootBoxItens kind, int count) {
        for (const TrickPtr& trick : tricks) {
            if (trick->rarity == rarity && count-- > 0)
                rolls.push_back({.id = std::to_string(trick->id), .type = kind, .quantity = 1});
        }
    };
    add(RarityType::Common, LootBoxItens::CommonTrick, commons);
    add(RarityType::Rare, LootBoxItens::RareTrick, rares);
    const int level = GameSettings::user->level();
    if (level >= FirstEpicLevel && chance <= 5 * level + 30) add(RarityType::Epic, LootBoxItens::EpicTrick, 1);
    return rolls;
}

} // namespace QovGameLogic
