#pragma once

#include "game/prelude.h"

#include "game/backend/network_manager.h"

namespace QovGameLogic {

/// The offline edition's NetworkManager: packaged data and local rules only, never a saved reply.
class FakeNetworkManager : public NetworkManager {
public:
    void Login(const std::string& titleId, LoginCallback callback) override;
    void LoadGameConfiguration(std::function<void(const TitleDataResult&)> callback, ErrorCallback onError) override;
    void LoadCatalog(const std::string& catalog, std::function<void(bool)> callback) override;
    void LoadInventory(ReplyCallback<InventoryResult> callback, bool showLoading) override;
    void AnswerChallenge(ReplyCallback<MatchReply> callback, const Challenge& challenge) override;
};

} // namespace QovGameLogic
