#include "service/service_fixture.h"

#include "service/storage/connection.h"

namespace nd::service {

namespace Route = protocol::Route;

namespace {

ServiceOptions StopClock(DateTime time, ServiceOptions options) {
    WallClock::Freeze(time);
    return options;
}

} // namespace

TestClient::TestClient(Service& service, const std::string& deviceId, const std::string& title) : m_service(&service) {
    login = FromJson<protocol::LoginResult>(Post(Route::Login, ToJson(protocol::LoginRequest{title, deviceId}).Dump()));
    if (login.newlyCreated) Call("CustomizeNewPlayer");
}

protocol::Response TestClient::Send(const std::string& path, const std::string& body) const {
    return m_service->Handle({.path = path, .ticket = login.sessionTicket, .body = body});
}

Json TestClient::Post(const std::string& path, const std::string& body) const {
    const protocol::Response response = Send(path, body);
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
    for (const protocol::ItemInstance& item : Inventory().Inventory) {
        if (item.ItemId == id) return item;
    }
    return {.RemainingUses = 0};
}

Json TestClient::UserData(const std::string& key) const {
    const std::string text = Post(Route::ReadUserData)["Data"][key]["Value"].Text();
    return Json::TryParse(text).value_or(text);
}

protocol::ProfileRecord TestClient::Profile() const {
    return FromJson<protocol::ProfileRecord>(UserData("profile"));
}

void TestClient::Arrange(const std::function<void(Player&)>& change) const {
    m_service->Administer([&](const Context& context) {
        Player player = Player::Find(context, login.playerId).value();
        change(player);
    });
}

ServiceTest::ServiceTest(ServiceOptions options)
    : service(StopClock(Start(), options)), me(service, "my device", options.title) {}

std::string ServiceTest::Snapshot() {
    std::string text;
    service.Administer([&](const Context& context) {
        Rows rows = context.link.Query(R"(
            WITH people AS (SELECT row FROM players WHERE NOT generated)
            SELECT json_array(id, last_login, display_name, avatar_url) FROM players WHERE row IN people
            UNION ALL SELECT json_array(player, coins, gems, energy, energy_since) FROM wallets
            UNION ALL SELECT json_array(player, item, uses, level, skins) FROM items WHERE player IN people
            UNION ALL SELECT json_array(player, key, value) FROM user_data WHERE player IN people
            UNION ALL SELECT json_array(player, key, value) FROM private_data
            UNION ALL SELECT json_array(player, board, value) FROM scores WHERE player IN people
            UNION ALL SELECT json_array(player, kind, hash) FROM identities
            UNION ALL SELECT json_array(player, friend) FROM friends
            UNION ALL SELECT json_array(collection, owner, grouping, body) FROM documents)");
        while (rows.Next()) text += rows.Text(0) + "\n";
    });
    return text;
}

} // namespace nd::service
