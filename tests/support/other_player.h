/*
 * Logs in on construction and customizes the new player, then sends the ticket it was given with
 * each later request. Call goes through Post and unwraps the reply's `result`.
 */
#pragma once

#include "base/record.h"
#include "platform/backend/service_link.h"
#include "protocol/account.h"
#include "protocol/wire.h"

namespace QovGameLogic {

/// A second account on the game's own service, which calls it as another player's game would.
struct OtherPlayer {
    OtherPlayer() {
        // Post reads `login` while this call is still filling it, so only requests after this
        // statement carry the session's ticket.
        login = nd::FromJson<nd::protocol::LoginResult>(
            Post(nd::protocol::Route::Login, nd::ToJson(nd::protocol::LoginRequest{"Development", "another device"})));
        Call("CustomizeNewPlayer");
    }

    nd::Json Post(std::string path, const nd::Json& body) const {
        const nd::protocol::Request request{
            .path = std::move(path), .ticket = login.sessionTicket, .body = body.Dump()};
        return nd::Json::Parse(nd::platform::ServiceLink::Exchange(request).body);
    }

    nd::Json Call(std::string_view function, const nd::Json& argument = nd::Json::Object()) const {
        return Post(nd::protocol::FunctionPath(function), argument)["result"];
    }

    nd::protocol::LoginResult login;
};

} // namespace QovGameLogic
