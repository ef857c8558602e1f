#include "service/routes/router.h"

#include "service/frame/server_function.h"
#include "service/routes/direct_calls.h"

namespace nd::service {

namespace {

namespace Route = protocol::Route;

struct DirectRoute {
    std::string_view path;
    Access access;
    Json (*handler)(Call&, const Argument&);
};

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

Endpoint Refusing(const char* message) {
    return {Access::Read,
            [=](Call&, const Argument&) -> Json { throw ServiceError(ErrorCode::UnknownRoute, message); }};
}

Endpoint FindFunction(std::string_view name) {
    const auto found = ServerFunction::All().find(name);
    if (found == ServerFunction::All().end()) return Refusing("There is no such function");
    return {found->second->Needs(), [function = found->second](Call& call, const Argument& argument) {
                return Json::Object({{"result", function->Run(call, argument)}});
            }};
}

} // namespace

Endpoint FindEndpoint(std::string_view path) {
    constexpr std::string_view FunctionPrefix = Route::Functions;
    if (path.starts_with(FunctionPrefix)) return FindFunction(path.substr(FunctionPrefix.size()));

    const auto found = std::ranges::find(DirectRoutes, path, &DirectRoute::path);
    if (found == std::end(DirectRoutes)) return Refusing("There is no such route");
    return {found->access, found->handler};
}

bool IsRoute(std::string_view path) {
    constexpr std::string_view FunctionPrefix = Route::Functions;
    if (path == Route::Login || path == Route::Health) return true;
    if (path.starts_with(FunctionPrefix)) return ServerFunction::All().contains(path.substr(FunctionPrefix.size()));
    return std::ranges::find(DirectRoutes, path, &DirectRoute::path) != std::end(DirectRoutes);
}

} // namespace nd::service
