#include <cstdio>

#include "driver/command.h"
#include "game/backend/client/service_client.h"
#include "game/data/game_settings.h"
#include "game/tricks/data/trick_data.h"
#include "platform/backend/service_link.h"

namespace QovGameLogic::driving {
namespace {

void Net(Driver&, Words& words) {
    const auto condition = ParseEnum<platform::LinkCondition>(words.Next());
    if (!condition) throw Failure{"the link can be up, down or slow"};
    platform::ServiceLink::SetCondition(*condition);
}

/// Prints the function's result, or the whole error reply.
void Call(Driver& driver, Words& words) {
    const std::string function = words.Next();
    const std::string text = words.IsEmpty() ? "" : words.Rest();
    driver.Until("a login", [] { return ServiceClient::IsLoggedIn() && GameSettings::user; });
    // Words takes the quotes off, so what is no JSON was a text.
    const Json argument = text.empty() ? Json() : Json::TryParse(text).value_or(Json(text));
    const Json reply = ServiceClient::Exchange(protocol::FunctionPath(function), argument);
    std::puts((reply.Has("result") ? reply["result"] : reply).Dump().c_str());
}

Json DeckOf(const Profile* user) {
    Json ids = Json::Array();
    for (const TrickPtr& trick : user ? user->deck() : TrickList()) ids.Add(trick->id);
    return ids;
}

void ReportPlayer(Json& state) {
    const Profile* const user = GameSettings::user.get();
    state.Set("level", user ? Json(user->level()) : Json()).Set("xp", user ? Json(user->xp()) : Json());
    state.Set("player", user ? user->id : "").Set("deck", DeckOf(user));
    state.Set("coins", GameSettings::coins).Set("gems", GameSettings::gems);
    const Json inventory =
        ServiceClient::IsLoggedIn() ? ServiceClient::Exchange(protocol::Route::Inventory, Json::Object()) : Json();
    const Json& balances = inventory["VirtualCurrency"];
    state.Set("serverCoins", balances[protocol::Currency::Coins]).Set("serverGems", balances[protocol::Currency::Gems]);
    state.Set("serverEnergy", balances[protocol::Currency::Energy]);
}

const CommandRegistration net{"net", Net};
const CommandRegistration call{"call", Call};
const StateRegistration player{ReportPlayer};

} // namespace
} // namespace QovGameLogic::driving
