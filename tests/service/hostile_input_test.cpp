#include "service/frame/server_function.h"
#include "service/rules/prize_claims.h"
#include "service/service_fixture.h"

namespace nd::service {
namespace {

namespace Route = protocol::Route;

constexpr const char* Injection = "x'); DROP TABLE players; UPDATE wallets SET coins = 424242; --";

struct Target {
    std::string path;
    /// Empty for a call without an argument.
    std::string example;
};

std::vector<Target> Targets() {
    std::vector<Target> targets{
        {Route::Login, R"({"titleId": "Development", "deviceId": "my device", "kind": 0, "createAccount": false})"},
        {Route::Link, R"({"kind": 3, "token": "code", "force": true})"},
        {Route::Account, R"({"playerId": ""})"},
        {Route::DisplayName, R"({"displayName": "Player 004217"})"},
        {Route::Avatar, R"({"avatarUrl": "https://example.org/me.png"})"},
        {Route::TitleData, R"({"keys": ["GameVersion"]})"},
        {Route::ReadUserData, R"({"keys": ["profile"]})"},
        {Route::WriteUserData, R"({"data": {"gender": "f", "email": ""}})"},
        {Route::Catalog, R"({"catalog": "Itens"})"},
        {Route::Store, R"({"storeId": "Hair", "catalog": "Itens"})"},
        {Route::Purchase,
         R"({"itemId": "Ball", "catalog": "Itens", "storeId": "Ball", "currency": "SC", "price": 300,
             "chargeKey": "1767000000000-4"})"},
        {Route::Order, R"({"itemId": "gems_small", "quantity": 1})"},
        {Route::SubtractCurrency, R"({"currency": "SC", "amount": 5, "chargeKey": "1767000000000-9"})"},
        {Route::Statistics, R"({"statistics": [{"StatisticName": "champions", "Value": 7}]})"},
        {Route::Leaderboard, R"({"statistic": "Level", "start": 0, "count": 5})"},
        {Route::FriendsLeaderboard, R"({"statistic": "Level", "start": 0, "count": 5})"},
        {Route::OwnPlace, R"({"statistic": "Level"})"},
    };
    for (const auto& [name, function] : ServerFunction::All()) {
        targets.push_back({protocol::FunctionPath(name), function->Example()});
    }
    return targets;
}

using Spoiler = std::vector<Json> (*)(const Json& leaf);

std::vector<Json> WrongValues(const Json& leaf) {
    std::vector<Json> wrong{
        -7, 1e300, INT64_MAX, Json::Array({Json::Array()}), Json::Object({{"a", 1}}), std::string(100'000, 'x')};
    if (!leaf.IsBool()) wrong.push_back(true);
    if (!leaf.IsString()) wrong.push_back(Injection);
    return wrong;
}

std::vector<Json> SqlInTexts(const Json& leaf) {
    return leaf.IsString() ? std::vector<Json>{Injection} : std::vector<Json>{};
}

/// Every way to replace one leaf of the value.
std::vector<Json> Spoil(const Json& value, Spoiler spoiler) {
    if (!value.IsArray() && !value.IsObject()) return spoiler(value);
    std::vector<Json> spoilt;
    for (const auto& [key, member] : value.Members()) {
        for (const Json& wrong : Spoil(member, spoiler)) spoilt.push_back(Json(value).Set(key, wrong));
    }
    for (std::size_t i = 0; i < value.Items().size(); ++i) {
        for (const Json& wrong : Spoil(value[i], spoiler)) spoilt.emplace_back(value).EditItems()[i] = wrong;
    }
    return spoilt;
}

std::vector<std::string> BadBodies(const Target& target) {
    std::vector<std::string> bodies{"{",
                                    R"({"a": 1} trailing)",
                                    "\"\xff\xfe\"",
                                    "1e999",
                                    std::string(100'000, '['),
                                    std::string(5000, '[') + std::string(5000, ']'),
                                    "[[\"nested\"]]",
                                    '"' + std::string(protocol::LargestRequestBody, 'x') + '"'};
    const Json example = Json::TryParse(target.example).value_or(Json());
    for (const Json& spoilt : Spoil(example, WrongValues)) bodies.push_back(spoilt.Dump());
    return bodies;
}

/// The player has played the first lessons, which fill the first level's bar, so that a level-up is due.
class HostileInput : public ServiceTest {
protected:
    HostileInput() : ServiceTest({.seed = 1, .honourPurchases = true, .honourOutsideIdentities = true}) {
        me.Call("TutorialSetExp");
    }
};

TEST_F(HostileInput, IsRefusedClearlyAndChangesNothing) {
    const std::string before = Snapshot();
    for (const Target& target : Targets()) {
        for (const std::string& body : BadBodies(target)) {
            SCOPED_TRACE(target.path + " " + body.substr(0, 300));
            const protocol::Response response = me.Send(target.path, body);
            EXPECT_THAT(response.status, testing::AllOf(testing::Ge(400), testing::Lt(500)));
            EXPECT_NE(Json::Parse(response.body)["message"].AsString(), "");
            ASSERT_EQ(Snapshot(), before);
        }
    }
}

TEST_F(HostileInput, SqlInAnyTextIsOnlyText) {
    const TestClient bystander{service, "another device"};
    const Json before = bystander.Post(Route::Inventory);
    for (const Target& target : Targets()) {
        for (const Json& body : Spoil(Json::TryParse(target.example).value_or(Json()), SqlInTexts)) {
            EXPECT_LT(me.Send(target.path, body.Dump()).status, 500) << target.path << " " << body.Dump();
        }
    }
    EXPECT_EQ(bystander.Post(Route::Inventory), before);

    me.Post(Route::WriteUserData, ToJson(protocol::WriteUserDataRequest{{{"email", Injection}}}).Dump());
    EXPECT_EQ(me.UserData("email"), Injection);
}

/// What a player holds, item by item, with coins and gems as items of their own.
std::map<std::string, int> Holdings(const TestClient& client) {
    const protocol::InventoryResult inventory = client.Inventory();
    std::map<std::string, int> held{{"SC", inventory.VirtualCurrency.at("SC")},
                                    {"HC", inventory.VirtualCurrency.at("HC")}};
    for (const protocol::ItemInstance& item : inventory.Inventory) {
        const auto skins = item.CustomData.find("skins");
        held[item.ItemId] +=
            std::max(1, item.RemainingUses) + (skins == item.CustomData.end() ? 0 : Json::Parse(skins->second).Size());
    }
    return held;
}

/// What `after` holds that `before` did not.
std::map<std::string, int> Gains(const std::map<std::string, int>& before, const std::map<std::string, int>& after) {
    std::map<std::string, int> gains;
    for (const auto& [id, amount] : after) {
        const auto had = before.find(id);
        if (const int gain = amount - (had == before.end() ? 0 : had->second); gain > 0) gains[id] = gain;
    }
    return gains;
}

/// Each grant is once only, once a period or paid for, and what cannot be checked keeps to the pace of real play. A
/// player with nothing to pay with who keeps asking, in the same moment, soon gets nothing more, whatever the
/// arguments.
class RepeatedGrants : public ServiceTest {
protected:
    RepeatedGrants() : ServiceTest({.title = "Production", .seed = 1, .honourPurchases = true}) {}
};

TEST_F(RepeatedGrants, GiveNothingMoreWhateverTheArguments) {
    const TestClient& player = me;
    player.Arrange([](Player& self) {
        for (const char* currency : {"SC", "HC"}) ASSERT_TRUE(self.TrySpend(currency, self.Balance(currency)));
    });
    for (const Target& target : Targets()) {
        std::vector<std::string> bodies = BadBodies(target);
        bodies.insert(bodies.begin(), target.example);
        for (const std::string& body : bodies) {
            SCOPED_TRACE(target.path + " " + body.substr(0, 300));
            // Matches may come in a short burst.
            for (int first = 0; first < 8; ++first) (void)player.Send(target.path, body);
            const std::map<std::string, int> before = Holdings(player);
            for (int again = 0; again < 5; ++again) (void)player.Send(target.path, body);
            ASSERT_EQ(Gains(before, Holdings(player)), (std::map<std::string, int>{}));
        }
    }
}

/// The largest that a leaf can name: amounts and scores far beyond one match, and the dearest things by name.
std::vector<Json> Largest(const Json& leaf) {
    if (leaf.IsNumber()) return {INT32_MAX, 1'000'000, 100'000, 20'000, 5'000};
    if (leaf.IsBool()) return {!leaf.AsBool()};
    if (!leaf.IsString()) return {};
    return {"202", "196",        "gold",     "special",          "levelUp", "legend",
            "HC",  "gems_large", "StarBall", "FranceStadelmoor", "Dravik",  "intenseTraining"};
}

/// What a new player of the first level is due from every grant that is once only or once a period, from the matches
/// that a burst at the pace of real play allows, and from the weekly prizes that those matches reach. Bags are counted
/// at the richest, a dozen of them.
protocol::Amounts NewPlayersDue(const GameData& data, int highestMatch) {
    using namespace protocol::Currency;
    protocol::Amounts due{{Coins, 0}, {Gems, 0}};
    for (const StandingOffer& offer : FromJson<std::vector<StandingOffer>>(data.Table("standing_offers"))) {
        if (offer.developmentOnly) continue;
        if (offer.prize.kind == PrizeKind::Coins) due[Coins] += offer.prize.amount;
        if (offer.prize.kind == PrizeKind::Gems) due[Gems] += offer.prize.amount;
    }
    constexpr int Bags = 12;
    int bagCoins = 0, bagGems = 0;
    for (const protocol::Rewardbag& bag : data.Bags()) {
        bagCoins = std::max(bagCoins, bag.Coins);
        bagGems = std::max(bagGems, bag.Gem);
    }
    due[Coins] += Bags * bagCoins;
    due[Gems] += Bags * bagGems;
    const int matches = data.Tuned().matchBurst;
    // Each match's coins may be doubled once.
    due[Coins] += 2 * matches * data.Level(1).coinsVictory;
    for (const Json& day : data.TitleData("loginRewardPrizes_v2").Items()) {
        const Json& reward = day["reward"];
        if (reward["type"] == "coin") due[Coins] = due[Coins] + reward["amount"].AsInt();
        if (reward["type"] == "gem") due[Gems] = due[Gems] + reward["amount"].AsInt();
    }
    for (const Json& prize : data.Table("weekly_event")["prizes"].Items()) {
        if (prize["TotalScore"].AsInt() > matches * highestMatch) continue;
        if (prize["prizeType"] == "Coins") due[Coins] += prize["amount"].AsInt();
        if (prize["prizeType"] == "Gems") due[Gems] += prize["amount"].AsInt();
    }
    return due;
}

/// A new player with nothing bought tries, with every function and route, the largest grant or score that each member
/// of its argument can name, in a burst and in one moment. The balances are emptied before each, so that nothing that
/// one gives can pay for another.
class LargestClaims : public ServiceTest {
protected:
    LargestClaims() : ServiceTest({.title = "Production", .seed = 1}) {}

    void EmptyWallet() const {
        me.Arrange([](Player& self) {
            for (const char* currency : {"SC", "HC"}) ASSERT_TRUE(self.TrySpend(currency, self.Balance(currency)));
        });
    }
    int Board(const char* statistic) const {
        const Json own = me.Post(Route::OwnPlace, Json::Object({{"statistic", statistic}}).Dump())["Leaderboard"];
        return own.Size() == 0 ? 0 : own[0]["StatValue"].AsInt();
    }
};

TEST_F(LargestClaims, PayNoMoreThanANewPlayerIsDueAndMoveNoBoardPastARealMatch) {
    std::map<std::string, int> granted;
    for (const Target& target : Targets()) {
        if (target.path == Route::Login) continue;
        std::vector<Json> bodies = Spoil(Json::TryParse(target.example).value_or(Json()), Largest);
        bodies.insert(bodies.begin(), Json::TryParse(target.example).value_or(Json()));
        for (const Json& body : bodies) {
            EmptyWallet();
            for (int again = 0; again < 3; ++again) (void)me.Send(target.path, body.IsNull() ? "" : body.Dump());
            for (const auto& [currency, amount] : me.Inventory().VirtualCurrency) granted[currency] += amount;
        }
    }

    // A card that the lesson's bag lets the player raise raises the bound with it.
    const int highestNow = me.HighestMatchScore();
    const protocol::Amounts due = NewPlayersDue(data, highestNow);
    for (const char* currency : {"SC", "HC"}) EXPECT_LE(granted[currency], due.at(currency)) << currency;
    EXPECT_LE(me.Profile().level, 2) << "only the first level's lesson is due";
    const int fixedStar = 195;
    for (const protocol::ItemInstance& item : me.Inventory().Inventory) {
        const TrickFacts* trick = data.FindTrick(item.ItemId);
        if (!trick) continue;
        if (trick->IsStar()) {
            EXPECT_EQ(trick->id, fixedStar) << "no star but the first level's";
        }
        EXPECT_LE(std::stoi(item.CustomData.contains("level") ? item.CustomData.at("level") : "1"), 2) << item.ItemId;
    }
    // A best is one match; a sum, of champion scores or of all scores, is as many as a burst of matches.
    for (const char* best : {"All-Time Distance", "Weekly Distance"}) EXPECT_LE(Board(best), highestNow) << best;
    for (const char* sum : {"TotalScore", "champions", "champions_ott"})
        EXPECT_LE(Board(sum), data.Tuned().matchBurst * highestNow) << sum;
}

/// Otherwise the spoilt forms might be refused for something other than what was spoilt.
TEST_F(HostileInput, EveryExampleIsWellFormed) {
    for (const Target& target : Targets()) {
        const TestClient client{service, target.path};
        client.Call("TutorialSetExp");
        client.Post(target.path, target.example);
    }
}

TEST_F(HostileInput, NothingAnswersWithoutALiveTicket) {
    std::vector<Target> targets = Targets();
    std::erase_if(targets, [](const Target& target) { return target.path == Route::Login; });
    for (const char* path : {Route::Inventory, Route::Time, Route::Friends, Route::AddCurrency})
        targets.push_back({path});
    SkipHours(7 * 24);

    for (const Target& target : targets) {
        for (const std::string& ticket :
             {std::string(), std::string(64, 'a'), std::string(Injection), me.login.sessionTicket}) {
            EXPECT_EQ(service.Handle({"POST", target.path, ticket, target.example}).status, 401) << target.path;
        }
    }
    EXPECT_EQ(service.Handle({"GET", Route::Health}).status, 200);
}

TEST_F(HostileInput, UnknownNamesAndMethodsAreRefused) {
    EXPECT_EQ(me.Status("NoSuchFunction"), 404);
    EXPECT_EQ(me.Send("/v1/../etc/passwd\xff").status, 404);
    EXPECT_EQ(service.Handle({"GET", Route::Inventory, me.login.sessionTicket}).status, 405);
    EXPECT_EQ(service.Handle({"GET", "/v1/functions/LoadTrainingAppStore"}).status, 405);
    // A path that nothing answers, tried by hand, points to the one that tells whether the service is up.
    for (const char* path : {"/health", "/", "/v1/functions/NoSuchFunction"}) {
        const protocol::Response reply = service.Handle({"GET", path});
        EXPECT_EQ(reply.status, 404) << path;
        EXPECT_THAT(reply.body, testing::HasSubstr(Route::Health)) << path;
    }
}

} // namespace
} // namespace nd::service
