#include <cstdio>
#include <map>

#include "driver/command.h"
#include "engine/ui/text.h"
#include "game/backend/client/service_client.h"
#include "game/data/game_settings.h"
#include "game/tricks/data/trick_data.h"
#include "game/ui/status_bar/profile_view.h"
#include "platform/backend/service_link.h"
#include "protocol/account.h"

namespace QovGameLogic::driving {
namespace {

void Net(Driver&, Words& words) {
    const auto condition = ParseEnum<platform::LinkCondition>(words.Next());
    if (!condition) throw Failure{"the link can be up, down or slow"};
    platform::ServiceLink::SetCondition(*condition);
}

void Refusals(Driver& driver, Words& words) {
    const std::string choice = words.Next();
    if (choice != "fail" && choice != "pass") throw Failure{"refusals fail or pass"};
    driver.FailOnRefusals(choice == "fail");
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

/// The profile that the service holds for the player; null before a login.
Json ServerProfile() {
    if (!ServiceClient::IsLoggedIn()) return {};
    const Json data =
        ServiceClient::Exchange(protocol::Route::ReadUserData, ToJson(protocol::KeysRequest{{"profile"}}));
    return Json::TryParse(data["Data"]["profile"]["Value"].Text()).value_or(Json());
}

void ReportPlayer(Json& state) {
    const Profile* const user = GameSettings::user.get();
    state.Set("level", user ? Json(user->level()) : Json()).Set("xp", user ? Json(user->xp()) : Json());
    state.Set("reputation", user ? Json(static_cast<int>(user->Reputation)) : Json());
    state.Set("player", user ? user->id : "").Set("deck", DeckOf(user));
    state.Set("place", user ? Json(user->profileSceneId) : Json());
    state.Set("coins", GameSettings::coins).Set("gems", GameSettings::gems);
    const Json inventory =
        ServiceClient::IsLoggedIn() ? ServiceClient::Exchange(protocol::Route::Inventory, Json::Object()) : Json();
    const Json& balances = inventory["VirtualCurrency"];
    state.Set("serverCoins", balances[protocol::Currency::Coins]).Set("serverGems", balances[protocol::Currency::Gems]);
    state.Set("serverEnergy", balances[protocol::Currency::Energy]);
    state.Set("serverDeck", ServerProfile()["deck"][0]);
}

std::string Holdings(const auto& coins, const auto& gems, const auto& xp) {
    return Format("{} coins, {} gems and {} experience", coins, gems, xp);
}

/// The bar marks the thousands as the language does; the service's figures are bare.
std::string Bare(std::string shown) {
    std::erase_if(shown, [](char mark) { return mark == ',' || mark == '.'; });
    return shown;
}

std::string ShownHoldings() {
    const ProfileView* const bar = FindComponent<ProfileView>();
    if (!bar) return "no status bar";
    // The experience reads "50/100": what the player has, then the level's target.
    const std::string experience = Split(bar->xp->GetText(), '/').front();
    return Holdings(Bare(bar->coins->GetText()), Bare(bar->gems->GetText()), Bare(experience));
}

std::string ServerHoldings() {
    const Json balances = ServiceClient::Exchange(protocol::Route::Inventory, Json::Object())["VirtualCurrency"];
    return Holdings(balances[protocol::Currency::Coins].AsInt(), balances[protocol::Currency::Gems].AsInt(),
                    ServerProfile()["xp"].AsInt());
}

using CardLevels = std::map<int, int>;

/// Trick and level of each catalog card that the player owns here. The lessons' own cards are no item of the service.
CardLevels HeldCardLevels() {
    CardLevels levels;
    const Profile* const user = GameSettings::user.get();
    if (!user) return levels;
    for (const CardList* cards : {&user->deckStats, &user->activatedTricks}) {
        for (const CardPtr& card : *cards) {
            if (!card->Description.empty()) levels[card->trick->id] = card->level;
        }
    }
    return levels;
}

CardLevels ServerCardLevels() {
    CardLevels levels;
    const Json inventory = ServiceClient::Exchange(protocol::Route::Inventory, Json::Object());
    for (const Json& item : inventory["Inventory"].Items()) {
        // Cosmetics have names, cards the number of their trick.
        const std::optional<int> trick = ParseInt(item["ItemId"].Text());
        if (trick) levels[*trick] = ParseInt(item["CustomData"]["level"].Text()).value_or(1);
    }
    return levels;
}

/// "card 195 at 3 here, 2 there; ..." for each card whose level differs, where 0 is a card not owned on that side.
std::string CardDifferences(const CardLevels& held, const CardLevels& served) {
    CardLevels tricks = held;
    tricks.insert(served.begin(), served.end());
    std::vector<std::string> differences;
    for (const auto& [trick, ignored] : tricks) {
        const int here = held.contains(trick) ? held.at(trick) : 0;
        const int there = served.contains(trick) ? served.at(trick) : 0;
        if (here != there) differences.push_back(Format("card {} at {} here, {} there", trick, here, there));
    }
    return Join(differences, "; ");
}

/// The balances on the status bar, and the levels of the cards on every screen, are those that the service holds.
void Audit(Driver& driver, Words&) {
    constexpr float FlyInSeconds = 15;
    driver.Until("the status bar", [] { return FindComponent<ProfileView>() && platform::ServiceLink::IsIdle(); });
    const std::string held = ServerHoldings();
    if (!driver.TryUntil([&] { return ShownHoldings() == held; }, FlyInSeconds))
        throw Failure{Format("the screen shows {}, and the service holds {}", ShownHoldings(), held)};
    if (const std::string differences = CardDifferences(HeldCardLevels(), ServerCardLevels()); !differences.empty())
        throw Failure{"the cards differ: " + differences};
}

const CommandRegistration audit{"audit", Audit};
const CommandRegistration net{"net", Net};
const CommandRegistration call{"call", Call};
const CommandRegistration refusals{"refusals", Refusals};
const StateRegistration player{ReportPlayer};

} // namespace
} // namespace QovGameLogic::driving
