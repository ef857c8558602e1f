#pragma once

#include "game/prelude.h"

#include "protocol/account.h"
#include "protocol/catalog.h"
#include "protocol/error_reply.h"
#include "protocol/inventory.h"
#include "protocol/leaderboard.h"

// The service's records under the names that the game uses, and the callbacks that carry them.
namespace QovGameLogic {

using protocol::AccountInfo;
using protocol::CatalogItem;
using protocol::ErrorReply;
using protocol::FriendInfo;
using protocol::InventoryResult;
using protocol::ItemInstance;
using protocol::LeaderboardEntry;
using protocol::StatisticValue;
using protocol::StoreItem;
using protocol::TitleDataResult;
using protocol::UserDataRecord;

using UserData = std::map<std::string, UserDataRecord>;

enum class LoginCode { NewAccount, ExistingAccount, Failed };

/// Receives a server function's result. Null means that there was no answer.
using FunctionCallback = std::function<void(const Json& result)>;
/// Receives a reply that lasts for the call only. Null means that there was no answer.
template <class Reply>
using ReplyCallback = std::function<void(const Reply* reply)>;
using ErrorCallback = std::function<void(const ErrorReply&)>;
using LoginCallback = std::function<void(LoginCode)>;
using UserDataCallback = std::function<void(const UserData&)>;
/// The entries are empty after an error.
using LeaderboardCallback = std::function<void(const std::vector<LeaderboardEntry>& entries, bool error)>;

} // namespace QovGameLogic
