#include "game/backend/offline/fake_network_manager.h"

#include "base/package.h"
#include "game/backend/client/reply_handling.h"
#include "game/data/game_settings.h"

namespace QovGameLogic {

void FakeNetworkManager::Login(const std::string&, LoginCallback callback) {
    Log::Info("Chamando o login offline! ");
    Answer(callback, LoginCode::ExistingAccount);
}

void FakeNetworkManager::LoadGameConfiguration(std::function<void(const TitleDataResult&)> callback, ErrorCallback) {
    Log::Info("Log game configuration from fake network!!!!!!");
    TitleDataResult result;
    ReadJson(Package::ReadJson("LocalData/gameConfigurations"), result.Data);
    Answer(callback, result);
}

void FakeNetworkManager::LoadCatalog(const std::string&, std::function<void(bool)> callback) {
    m_catalog.clear();
    for (const protocol::SubCatalog& part : protocol::SubCatalogs) Answer(callback, !AddPackagedCatalog(part.key));
}

void FakeNetworkManager::LoadInventory(ReplyCallback<InventoryResult> callback, bool) {
    LoadPackagedInventory(callback);
}

void FakeNetworkManager::AnswerChallenge(FunctionCallback callback, const Json& challenge) {
    const bool won = challenge["challenger"]["score"].AsInt() < challenge["challenged"]["score"].AsInt();
    const PlayerProgression row = GameSettings::GetNearestPlayerProgression(GameSettings::user->level());
    // The service's own tuning, so that both pay a victory alike.
    static const int victoryXp = Package::ReadJson("service/tuning.json")["victoryXp"].AsInt();
    Answer(callback, Json::Object({{"xp", won ? victoryXp : 0},
                                   {"sc", won ? row.coinsVictory : row.coinsDefeat},
                                   {"CurrentReputation", 0}}));
}

} // namespace QovGameLogic
