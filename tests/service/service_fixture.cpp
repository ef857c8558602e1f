/*
 * Plays one player's game against an in-process service, and builds the fixture that tests share.
 * Game requests go through Send, which adds the ticket kept from the login, while Arrange and
 * Snapshot reach the database through Administer. Logging in therefore has to come first, and the
 * clock is stopped before that.
 */
#include "service/service_fixture.h"

#include "service/rules/match_bounds.h"
#include "service/storage/connection.h"

namespace nd::service {

namespace Route = protocol::Route;

namespace {

// Passing the options through here lets the clock be frozen inside a member initializer, before
// the service is constructed.
ServiceOptions StopClock(DateTime time, ServiceOptions options) {
    WallClock::Freeze(time);
    return options;
}

} // namespace

TestClient::TestClient(Service& service, const std::string& deviceId, const std::string& title) : m_service(&service) {
    // This request is sent before `login` is assigned, so it carries the default ticket; later
    // ones carry the ticket from this reply.
    login = FromJson<protocol::LoginResult>(Post(Route::Login, ToJson(protocol::LoginRequest{title, deviceId}).Dump()));
    // A second client with the same device id finds the account already there and skips this step.
    if (login.newlyCreated) Call("CustomizeNewPlayer");
}

protocol::Response TestClient::Send(const std::string& path, const std::string& body) const {
    return m_service->Handle({.path = path, .ticket = login.sessionTicket, .body = body});
}

Json TestClient::Post(const std::string& path, const std::string& body) const {
    const protocol::Response response = Send(path, body);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value: after a
    // failure the body is still parsed.
    EXPECT_EQ(response.status, 200) << path << " " << body << "\n" << response.body;
    return Json::Parse(response.body);
}

Json TestClient::Call(const std::string& function, const std::string& argument) const {
    return Post(protocol::FunctionPath(function), argument)["result"];
}

int TestClient::Status(const std::string& function, const std::string& argument) const {
    return Send(protocol::FunctionPath(function), argument).status;
}

int TestClient::Buy(const std::string& item, const std::string& store, const std::string& currency, int price) const {
    const protocol::PurchaseRequest purchase{.itemId = item, .storeId = store, .currency = currency, .price = price};
    return Send(Route::Purchase, ToJson(purchase).Dump()).status;
}

protocol::InventoryResult TestClient::Inventory() const {
    return FromJson<protocol::InventoryResult>(Post(Route::Inventory));
}

protocol::ItemInstance TestClient::Item(const std::string& id) const {
    // Each lookup asks the service for the inventory again, so it sees purchases made since the
    // last one.
    for (const protocol::ItemInstance& item : Inventory().Inventory) {
        if (item.ItemId == id) return item;
    }
    // Zero lets callers subtract counts without a special case: absent before and 7 uses after
    // gives 7.
    return {.RemainingUses = 0};
}

Json TestClient::UserData(const std::string& key) const {
    const std::string text = Post(Route::ReadUserData)["Data"][key]["Value"].Text();
    // Values that are not JSON come back as a plain string: 12 becomes a number, while abc stays
    // text.
    return Json::TryParse(text).value_or(text);
}

protocol::ProfileRecord TestClient::Profile() const {
    return FromJson<protocol::ProfileRecord>(UserData("profile"));
}

void TestClient::Arrange(const std::function<void(Player&)>& change) const {
    m_service->Administer([&](const Context& context) {
        // An unknown player id makes value() throw before `change` runs.
        Player player = Player::Find(context, login.playerId).value();
        change(player);
    });
}

int TestClient::HighestMatchScore() const {
    int highest = 0;
    // The qualifier is needed, as the plain name would find this method instead of the free
    // function.
    Arrange([&](Player& player) { highest = service::HighestMatchScore(player); });
    return highest;
}

void TestClient::RaiseDeck() const {
    Arrange([](Player& player) {
        const protocol::ProfileRecord profile = player.Profile();
        for (const int trick : profile.deck.at(0)) {
            // Trick 46 is looked up as item "46". The card is a local copy, so the new level
            // counts only once SetItem stores it.
            StoredItem card = player.Item(std::to_string(trick)).value();
            card.level = player.Surroundings().data.Tuned().topCardLevel;
            player.SetItem(card);
        }
    });
}

// Members are initialized in the order the class declares them: `scratch` must precede `service`,
// and `service` must precede `me`, whose login already calls it.
ServiceTest::ServiceTest(ServiceOptions options)
    : service(StopClock(Start(), scratch.In(options))), me(service, "my device", options.title) {}

// Each SELECT has its own number, which keeps tables apart in the sort. Generated players are left
// out of players, items, user_data and scores; the other tables are read whole.
std::string ServiceTest::Snapshot() {
    std::string text;
    service.Administer([&](const Context& context) {
        // Written for both engines: the columns are joined by hand, and each table's rows are put in order.
        Rows rows = context.link.Query(R"(
            WITH people AS (SELECT row FROM players WHERE NOT generated)
            SELECT 1, id || '|' || last_login || '|' || display_name || '|' || avatar_url FROM players
                WHERE row IN (SELECT row FROM people)
            UNION ALL SELECT 2, player || '|' || coins || '|' || gems || '|' || energy || '|' || energy_since
                FROM wallets
            UNION ALL SELECT 3, player || '|' || item || '|' || uses || '|' || level || '|' || skins FROM items
                WHERE player IN (SELECT row FROM people)
            UNION ALL SELECT 4, player || '|' || key || '|' || value FROM user_data
                WHERE player IN (SELECT row FROM people)
            UNION ALL SELECT 5, player || '|' || key || '|' || value FROM private_data
            UNION ALL SELECT 6, player || '|' || board || '|' || value FROM scores
                WHERE player IN (SELECT row FROM people)
            UNION ALL SELECT 7, player || '|' || kind || '|' || hash FROM identities
            UNION ALL SELECT 8, player || '|' || friend FROM friends
            UNION ALL SELECT 9, collection || '|' || owner || '|' || grouping || '|' || body FROM documents
            ORDER BY 1, 2)");
        while (rows.Next()) text += rows.Text(1) + "\n";
    });
    return text;
}

} // namespace nd::service
