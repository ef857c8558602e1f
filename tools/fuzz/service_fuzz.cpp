// The service's requests. An input is a request path, a newline and the body. Every request comes with the ticket of
// one signed-in player, whose account lives on from input to input in a database in memory. The service must answer
// anything, however malformed, with a reply or a refusal: an internal error counts as a fault, as it does for a
// player.
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "base/json.h"
#include "base/log.h"
#include "base/record.h"
#include "base/wall_clock.h"
#include "fuzz/fuzz_target.h"
#include "protocol/account.h"
#include "service/service.h"

namespace {

using namespace nd;

struct SignedIn {
    service::Service service{{.seed = 1, .honourPurchases = true, .honourOutsideIdentities = true}};
    std::string ticket;

    SignedIn() { SignIn(); }

    /// Again whenever the account was closed or its ticket ended, so that later inputs reach past the door.
    void SignIn() {
        const protocol::LoginRequest login{"Development", "fuzzing device"};
        const protocol::Response reply = service.Handle({.path = protocol::Route::Login, .body = ToJson(login).Dump()});
        ticket = FromJson<protocol::LoginResult>(Json::Parse(reply.body)).sessionTicket;
        (void)service.Handle({.path = protocol::FunctionPath("CustomizeNewPlayer"), .ticket = ticket});
    }
};

SignedIn& Player() {
    static SignedIn* player = [] {
        Log::SetPrintLevel(Log::Level::Error);
        WallClock::Freeze(DateTime(2031, 3, 5, 12));
        return new SignedIn;
    }();
    return *player;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t end = input.find('\n');
    protocol::Request request{.path = std::string(input.substr(0, end)), .ticket = Player().ticket};
    if (end != std::string_view::npos) request.body = input.substr(end + 1);

    const protocol::Response response = Player().service.Handle(request);
    if (response.status >= 500 || !Json::TryParse(response.body)) {
        std::cerr << "The service failed with " << response.status << ": " << response.body << "\n";
        std::abort();
    }
    if (response.status == 401) Player().SignIn();
    return 0;
}
