#include "game/backend/player/player_sync.h"

#include "game/app/edition/app_events_controller.h"
#include "game/backend/backend_controller.h"
#include "game/backend/network_manager.h"
#include "game/backend/player/card_builder.h"
#include "game/backend/player/profile_reader.h"
#include "game/data/game_settings.h"
#include "game/data/player_standing.h"
#include "game/progression/energy/energy_manager.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/notifications/push_notification_controller.h"
#include "protocol/profile_record.h"

namespace QovGameLogic {
namespace {

constexpr const char* AdRemovalItem = "remove_ads_double_coins";
constexpr int EnergyFullNotification = 19;

void StartEnergy(const InventoryResult& reply) {
    EnergyManager& energy = *EnergyManager::instance();
    if (AppEventsController::Settings().DisableEnergy) {
        energy.m_disableEnergy = true;
        return;
    }
    energy.Initialize(reply);
    if (energy.RechargeEnergy && energy.Energy >= energy.RechargeEnergy->RechargeMax) {
        PushNotificationController::Instance()->ScheduleLocalNotification(EnergyFullNotification);
    }
}

/// The whole wallet, in which a currency left out holds nothing; held back, as any reply's, by the coins of a match
/// that still fly in.
void HoldWallet(const InventoryResult& reply) {
    using namespace protocol::Currency;
    PlayerStanding::Hold(protocol::Amounts{{Coins, protocol::AmountOf(reply.VirtualCurrency, Coins)},
                                           {Gems, protocol::AmountOf(reply.VirtualCurrency, Gems)}});
}

/// The service answers a change of the player's choices with a word, which only the log keeps.
void LogReply(const std::string* reply) {
    if (reply) Log::Info(*reply);
}

} // namespace

void PlayerSync::LoadInventory(Action onLoaded, bool showLoading, Action onFailure) {
    GameSettings::LoadOfflineInventory();
    const auto apply = [onLoaded, onFailure](const InventoryResult* reply) {
        if (!reply) return onFailure ? onFailure() : void();
        GameSettings::inventory = reply->Inventory;
        HoldWallet(*reply);
        Contain(nullptr, [&] { StartEnergy(*reply); });
        GameSettings::RemovedAds =
            std::ranges::count(GameSettings::inventory, AdRemovalItem, &ItemInstance::ItemId) > 0;
        if (onLoaded) onLoaded();
    };
    NetworkManager::instance()->LoadInventory(apply, showLoading);
}

void PlayerSync::LoadProfile(Action onLoaded, bool showLoading, std::function<void(ProfileFailure)> onFailure) {
    if (!onFailure) onFailure = [](ProfileFailure) {};
    const auto loadUserData = [=](const AccountInfo* reply) {
        if (!reply) return onFailure(ProfileFailure::NoAnswer);
        const auto read = [=, account = *reply](const UserData& data) {
            if (!data.contains("profile")) return onFailure(ProfileFailure::NotSetUp);
            std::shared_ptr<Profile> profile = ProfileReader::ReadProfile(account, data.at("profile").Value);
            if (!profile) return onFailure(ProfileFailure::NoAnswer);
            GameSettings::ApplyProfile(std::move(profile));
            // What the service holds, which replies replace from now on.
            const Profile& user = *GameSettings::user;
            PlayerStanding::Hold(
                protocol::Progress{.level = user.level(), .xp = user.xp(), .reputation = user.Reputation});
            ProfileReader::ReadOtherUserData(data);
            if (onLoaded) onLoaded();
        };
        NetworkManager::instance()->LoadPlayerTitleData(
            {"profile", "tutorialPlayed", "statistic", "trophies"}, read, showLoading,
            [onFailure](const ErrorReply&) { onFailure(ProfileFailure::NoAnswer); });
        // The offline answer came inside that call: the save game now replaces the packaged profile.
        if (AppEventsController::OfflineMode()) GameSettings::LoadSaveData();
    };
    NetworkManager::instance()->LoadPlayerProfile("", loadUserData, showLoading);
}

void PlayerSync::UpdateReputation() {
    // The offline edition's reputation is its ledger's, kept in the save game: the packaged profile would put it back
    // to a new player's.
    if (AppEventsController::OfflineMode()) return;
    const auto apply = [](const UserData& data) {
        if (!data.contains("profile")) return;
        if (const auto record = Json::TryParse(data.at("profile").Value)) {
            PlayerStanding::HoldReputation((*record)["reputation"].AsFloat());
        }
    };
    NetworkManager::instance()->LoadPlayerTitleData({"profile"}, apply, false);
}

void PlayerSync::RefreshFromService(Action onRefreshed) {
    if (AppEventsController::OfflineMode()) return;
    const auto readProfile = [onRefreshed](const UserData& data) {
        if (!GameSettings::user || !data.contains("profile")) return;
        const Json json = Json::TryParse(data.at("profile").Value).value_or(Json());
        const auto record = TryFromJson<protocol::ProfileRecord>(json);
        if (!record) return;
        // Held back, as any reply's, by the experience of a match that still flies in.
        PlayerStanding::Hold(
            protocol::Progress{.level = record->level, .xp = record->xp, .reputation = record->reputation});
        if (onRefreshed) onRefreshed();
    };
    const auto readBalances = [onRefreshed](const InventoryResult* reply) {
        if (!reply) return;
        HoldWallet(*reply);
        ReadCardLevels(reply->Inventory);
        GameSettings::SaveData();
        if (onRefreshed) onRefreshed();
    };
    // Straight to the service: the network manager would answer a lost link with what it saved long ago.
    BackendController::LoadPlayerTitleData({"profile"}, readProfile, false);
    BackendController::LoadUserInventory(readBalances, false);
}

void PlayerSync::SaveCosmetics(Action onSaved, bool showLoading) {
    if (AppEventsController::OfflineMode()) return GameSettings::SaveData();
    const auto finish = [onSaved](const std::string* reply) {
        LogReply(reply);
        if (onSaved) onSaved();
    };
    const Profile& user = *GameSettings::user;
    BackendController::Call(protocol::functions::SaveCosmeticData, finish,
                            {.cosmeticProfile = user.cosmeticProfile, .profileSceneId = user.profileSceneId},
                            showLoading);
}

void PlayerSync::SetUserSummon(ActorList summon) {
    AnalyticsController::CustomEvent("Star", "Choose Qov STAR", {{"StarChoosed", EnumName(summon)}});
    GameSettings::user->selectedSummon = summon;
    if (!AppEventsController::OfflineMode()) {
        BackendController::Call(protocol::functions::SaveSelectedActor, LogReply, EnumName(summon));
    }
}

} // namespace QovGameLogic
