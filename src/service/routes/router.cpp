/*
 * Finds what answers a path, and tells what kind of work the path means. Paths under the functions
 * prefix are looked up by name in ServerFunction::All, and the rest in DirectRoutes. FindEndpoint
 * wraps each handler that writes, so that a repeated charge key gets the kept reply and does not
 * charge again. IsRoute and KindOf repeat the same lookup without building a handler, so a change
 * to how paths are matched has to be made in all three.
 */
#include "service/routes/router.h"

#include "service/frame/limits.h"
#include "service/frame/server_function.h"
#include "service/routes/direct_calls.h"

namespace nd::service {

namespace {

namespace Route = protocol::Route;

struct DirectRoute {
    std::string_view path;
    // Decides two things: Kept remembers replies only for Write, and KindOf counts Write as a
    // change.
    Access access;
    Json (*handler)(Call&, const Argument&);
};

// A handler that stores anything needs Access::Write here, or its charge keys are ignored and its
// calls count as quick reads. AddCurrency can be Read because its handler only throws.
constexpr DirectRoute DirectRoutes[] = {
    {Route::Link, Access::Write, DirectCalls::Link},
    {Route::Account, Access::Read, DirectCalls::Account},
    {Route::DisplayName, Access::Write, DirectCalls::DisplayName},
    {Route::Avatar, Access::Write, DirectCalls::Avatar},
    {Route::TitleData, Access::Read, DirectCalls::TitleData},
    {Route::ReadUserData, Access::Read, DirectCalls::ReadUserData},
    {Route::WriteUserData, Access::Write, DirectCalls::WriteUserData},
    {Route::Time, Access::Read, DirectCalls::Time},
    {Route::Inventory, Access::Read, DirectCalls::Inventory},
    {Route::Catalog, Access::Read, DirectCalls::Catalog},
    {Route::Store, Access::Read, DirectCalls::Store},
    {Route::Purchase, Access::Write, DirectCalls::Purchase},
    {Route::Order, Access::Write, DirectCalls::Order},
    {Route::AddCurrency, Access::Read, DirectCalls::AddCurrency},
    {Route::SubtractCurrency, Access::Write, DirectCalls::SubtractCurrency},
    {Route::Statistics, Access::Write, DirectCalls::UpdateStatistics},
    {Route::Leaderboard, Access::Read, DirectCalls::Leaderboard},
    {Route::FriendsLeaderboard, Access::Read, DirectCalls::FriendsLeaderboard},
    {Route::OwnPlace, Access::Read, DirectCalls::OwnPlace},
    {Route::Friends, Access::Read, DirectCalls::Friends},
};

/// The calls that read a list, which only reads but may read many rows.
constexpr std::string_view Lists[] = {Route::Leaderboard, Route::FriendsLeaderboard, Route::OwnPlace, Route::Friends};
// Holds bare names, since KindOf compares them after cutting off the prefix.
constexpr std::string_view ListFunctions[] = {protocol::functions::GetTournamentPlayers.name};

/// The key of a charge that the game may send twice; empty for a call without one.
std::string ChargeKeyOf(const Argument& argument) {
    constexpr std::size_t LongestKey = 64;
    // A body that is not an object simply has no key. It is not refused here, because some
    // handlers never look at their argument.
    if (!argument.IsObject() || argument["chargeKey"].IsAbsent()) return {};
    return argument["chargeKey"].Text(LongestKey);
}

/// Answers a charge's repeat as it answered the charge.
Json OncePerKey(Call& call, const Argument& argument, const std::function<Json(Call&, const Argument&)>& handler) {
    const std::string key = ChargeKeyOf(argument);
    if (key.empty()) return handler(call, argument);
    // Looked up by player and key alone, without the path or the argument, so each new charge
    // needs a new key.
    if (std::optional<Json> kept = KeptReply(call.player, key)) return *std::move(kept);
    // A handler that throws never reaches KeepReply. A charge refused for a low balance can thus
    // be sent again with the same key and be tried afresh.
    Json reply = handler(call, argument);
    KeepReply(call.player, key, reply);
    return reply;
}

// Leaves reads unwrapped, so a repeated read runs again and gives current data.
Endpoint Kept(Endpoint endpoint) {
    if (endpoint.access == Access::Read) return endpoint;
    // The lambda owns the moved handler, so the endpoint stays usable after this function returns.
    return {endpoint.access, [handler = std::move(endpoint.handler)](Call& call, const Argument& argument) {
                return OncePerKey(call, argument, handler);
            }};
}

// The refusal comes when the endpoint is called, not when it is looked up. The lambda keeps only
// the pointer, so the message must outlive it, as a string literal does. The written return type
// is needed: a body that only throws would otherwise return void and not fit the handler's type.
Endpoint Refusing(const char* message) {
    return {Access::Read,
            [=](Call&, const Argument&) -> Json { throw ServiceError(ErrorCode::UnknownRoute, message); }};
}

Endpoint FindFunction(std::string_view name) {
    const auto found = ServerFunction::All().find(name);
    if (found == ServerFunction::All().end()) return Refusing("There is no such function");
    // The function itself tells which access it needs. Kept goes around the whole lambda, so a
    // kept reply already has its "result" member.
    return Kept({found->second->Needs(), [function = found->second](Call& call, const Argument& argument) {
                     return Json::Object({{"result", function->Run(call, argument)}});
                 }});
}

} // namespace

Endpoint FindEndpoint(std::string_view path) {
    constexpr std::string_view FunctionPrefix = Route::Functions;
    if (path.starts_with(FunctionPrefix)) return FindFunction(path.substr(FunctionPrefix.size()));

    const auto found = std::ranges::find(DirectRoutes, path, &DirectRoute::path);
    if (found == std::end(DirectRoutes)) return Refusing("There is no such route");
    return Kept({found->access, found->handler});
}

bool IsRoute(std::string_view path) {
    constexpr std::string_view FunctionPrefix = Route::Functions;
    // These two are not in DirectRoutes, so FindEndpoint would refuse them; they are only known
    // here.
    if (path == Route::Login || path == Route::Health) return true;
    if (path.starts_with(FunctionPrefix)) return ServerFunction::All().contains(path.substr(FunctionPrefix.size()));
    return std::ranges::find(DirectRoutes, path, &DirectRoute::path) != std::end(DirectRoutes);
}

CallKind KindOf(std::string_view path) {
    constexpr std::string_view FunctionPrefix = Route::Functions;
    // Named here because the table lacks it, and it would otherwise fall through to a quick read.
    if (path == Route::Login) return CallKind::Change;
    if (path.starts_with(FunctionPrefix)) {
        const std::string_view name = path.substr(FunctionPrefix.size());
        if (std::ranges::find(ListFunctions, name) != std::end(ListFunctions)) return CallKind::List;
        const auto found = ServerFunction::All().find(name);
        const bool changes = found != ServerFunction::All().end() && found->second->Needs() == Access::Write;
        return changes ? CallKind::Change : CallKind::QuickRead;
    }
    // Has to come before the access test: these routes are Read in the table and would pass for
    // quick reads. An unknown path ends as a quick read too.
    if (std::ranges::find(Lists, path) != std::end(Lists)) return CallKind::List;
    const auto found = std::ranges::find(DirectRoutes, path, &DirectRoute::path);
    return found != std::end(DirectRoutes) && found->access == Access::Write ? CallKind::Change : CallKind::QuickRead;
}

} // namespace nd::service
