#pragma once

#include <gmock/gmock.h>

#include "base/wall_clock.h"
#include "protocol/account.h"
#include "protocol/inventory.h"
#include "service/frame/player.h"
#include "service/scratch_database.h"
#include "service/service.h"

namespace nd {
inline void PrintTo(const Json& json, std::ostream* stream) {
    *stream << json.Dump();
}
} // namespace nd

namespace nd::service {

/// One player's game, as far as the service can tell. Arguments are JSON text.
class TestClient {
public:
    /// Logs in, and sets the account up when it is new.
    TestClient(Service& service, const std::string& deviceId, const std::string& title = "Development");

    [[nodiscard]] protocol::Response Send(const std::string& path, const std::string& body = {}) const;
    /// The reply to a call that must succeed.
    Json Post(const std::string& path, const std::string& body = {}) const;
    /// The result of a function that must not answer with an error.
    Json Call(const std::string& function, const std::string& argument = {}) const;
    /// The HTTP status of a function call.
    [[nodiscard]] int Status(const std::string& function, const std::string& argument = {}) const;
    [[nodiscard]] int Buy(const std::string& item, const std::string& store, const std::string& currency,
                          int price) const;

    [[nodiscard]] protocol::InventoryResult Inventory() const;
    [[nodiscard]] int Coins() const { return Inventory().VirtualCurrency.at("SC"); }
    [[nodiscard]] int Gems() const { return Inventory().VirtualCurrency.at("HC"); }
    /// With no uses when the player does not have it.
    [[nodiscard]] protocol::ItemInstance Item(const std::string& id) const;
    [[nodiscard]] Json UserData(const std::string& key) const;
    [[nodiscard]] protocol::ProfileRecord Profile() const;

    /// Reaches behind the routes, to put the player into a state that would take long to play to.
    void Arrange(const std::function<void(Player&)>& change) const;
    /// The best that one of the player's matches can score now.
    [[nodiscard]] int HighestMatchScore() const;
    /// Raises every card of the deck to the top level, as years of play would.
    void RaiseDeck() const;

    protocol::LoginResult login;

private:
    Service* m_service;
};

/// The real service on the packaged data, with a database of its own (in memory on SQLite), a stopped clock and one
/// new player.
class ServiceTest : public testing::Test {
protected:
    /// A Wednesday.
    static DateTime Start() { return DateTime(2031, 3, 5, 12); }
    static void SkipHours(double hours) { WallClock::Advance(TimeSpan::FromHours(hours)); }

    explicit ServiceTest(ServiceOptions options = {.seed = 1});

    /// All that the database holds of the real players, as one text.
    [[nodiscard]] std::string Snapshot();

    GameData data{GameData::ReadPackaged()};
    ScratchDatabase scratch;
    Service service;
    TestClient me;
};

} // namespace nd::service
