/*
 * Overrides the login, the loads and the challenge answer so that they do not consult the
 * connection state. Catalogs and inventory go through the base class's packaged readers, and match
 * pay comes from OfflineLedger.
 */
#include "game/backend/offline/fake_network_manager.h"

#include "base/package.h"
#include "game/backend/client/reply_handling.h"
#include "game/backend/offline/offline_ledger.h"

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
    // Cleared first, so a sub-catalog that cannot be read is absent and not left over from an
    // earlier load.
    m_catalog.clear();
    // Calls back once for each sub-catalog, with true for one that could not be read.
    for (const protocol::SubCatalog& part : protocol::SubCatalogs) Answer(callback, !AddPackagedCatalog(part.key));
}

void FakeNetworkManager::LoadInventory(ReplyCallback<InventoryResult> callback, bool) {
    LoadPackagedInventory(callback);
}

void FakeNetworkManager::AnswerChallenge(ReplyCallback<MatchReply> callback, const Challenge& challenge) {
    // A challenge without a challenged side counts as a score of 0.
    const int own = challenge.challenged ? challenge.challenged->score : 0;
    const MatchReply reward = OfflineLedger::PayForMatch(own, challenge.challenger.score);
    Answer(callback, &reward);
}

} // namespace QovGameLogic
