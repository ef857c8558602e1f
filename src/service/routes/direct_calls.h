/*
 * Declares the handlers that the router calls. Those that take a Call share one signature, because
 * the router's table stores them as plain function pointers of that type; a handler with other
 * parameters would not fit in it.
 */
#pragma once

#include "service/frame/call.h"

/// The handlers of the routes in protocol/wire.h, each named after its route. Each gives the reply's body.
namespace nd::service::DirectCalls {

// Takes a Context, not a Call, because a Call already carries a player. For that reason it cannot
// stand in the router's table.
Json Login(const Context& context, const Argument& argument);
Json Link(Call& call, const Argument& argument);
Json Account(Call& call, const Argument& argument);
Json DisplayName(Call& call, const Argument& argument);
Json Avatar(Call& call, const Argument& argument);

Json TitleData(Call& call, const Argument& argument);
Json ReadUserData(Call& call, const Argument& argument);
Json WriteUserData(Call& call, const Argument& argument);
Json Time(Call& call, const Argument& argument);

Json Inventory(Call& call, const Argument& argument);
Json Catalog(Call& call, const Argument& argument);
Json Store(Call& call, const Argument& argument);
Json Purchase(Call& call, const Argument& argument);
Json Order(Call& call, const Argument& argument);
// Refuses whatever it is sent, so the route answers Forbidden and not that it is unknown.
Json AddCurrency(Call& call, const Argument& argument);
Json SubtractCurrency(Call& call, const Argument& argument);

Json UpdateStatistics(Call& call, const Argument& argument);
Json Leaderboard(Call& call, const Argument& argument);
Json FriendsLeaderboard(Call& call, const Argument& argument);
Json OwnPlace(Call& call, const Argument& argument);
Json Friends(Call& call, const Argument& argument);

} // namespace nd::service::DirectCalls
