#include "game/backend/client/service_client.h"

#include "platform/backend/service_link.h"

namespace QovGameLogic {
namespace {

constexpr int Unauthorized = 401;

std::string ticket;
const StartState ticketAtStart{ticket};
/// The login that gave the ticket, for when it expires.
std::optional<protocol::LoginRequest> lastLogin;
const StartState lastLoginAtStart{[] { lastLogin.reset(); }, [] { return !lastLogin; }};
bool takesOutsideIdentities = true;
const StartState takesOutsideIdentitiesAtStart{takesOutsideIdentities};

std::string BodyText(const Json& body) {
    return body.IsNull() ? "" : body.Dump();
}

ErrorReply ErrorOf(const protocol::Response& response) {
    return ParseRecord<ErrorReply>(response.body)
        .value_or(ErrorReply{.message = Format("The service answered with status {}", response.status)});
}

std::vector<std::string> refusals;
const StartState refusalsAtStart{refusals};

/// The service turned down a request that it understood. The game asks only for what play has earned, so that is a
/// fault of one side or the other, unlike a lost link, a fault of the service or a lapsed session. Some refusals are
/// answers that the game waits for: a player who is not found is how it tells a new account, a balance too low is how
/// the shops learn that the player cannot pay, and a price that the service no longer asks sends them to load it again.
bool IsRefusal(const protocol::Response& response, const ErrorReply& error) {
    using enum protocol::ErrorCode;
    constexpr int FirstClientError = 400, FirstServerError = 500;
    const bool answered = response.status >= FirstClientError && response.status < FirstServerError;
    return answered && response.status != Unauthorized && error.code != ProfileNotFound &&
           error.code != AccountNotFound && error.code != InsufficientFunds && error.code != WrongPrice;
}

/// Without the body, which may hold a secret such as a device id.
void NoteRefusal(const std::string& path, const ErrorReply& error) {
    refusals.push_back(Format("the service refused {}: {}", path, error.message));
}

} // namespace

void ServiceClient::Login(protocol::LoginRequest request, std::function<void(const protocol::LoginResult&)> onReply,
                          ErrorCallback onError) {
    const auto remember = [request, onReply = std::move(onReply)](const protocol::LoginResult& result) {
        ticket = result.sessionTicket;
        takesOutsideIdentities = result.outsideIdentities;
        lastLogin = request;
        if (onReply) onReply(result);
    };
    Ask<protocol::LoginResult>(protocol::Route::Login, ToJson(request), remember, std::move(onError));
}

const std::string& ServiceClient::Ticket() {
    return ticket;
}

bool ServiceClient::TakesOutsideIdentities() {
    return takesOutsideIdentities;
}

void ServiceClient::Post(std::string path, const Json& body, FunctionCallback onReply, ErrorCallback onError) {
    if (!onReply) onReply = [](const Json&) {};
    if (!onError) onError = [](const ErrorReply&) {};
    Send(path, BodyText(body), path != protocol::Route::Login, std::move(onReply), std::move(onError));
}

void ServiceClient::Send(const std::string& path, const std::string& body, bool mayRenew, FunctionCallback onReply,
                         ErrorCallback onError) {
    platform::ServiceLink::Send(
        {.path = path, .ticket = ticket, .body = body}, [=](const protocol::Response& response) {
            if (response.status == Unauthorized && mayRenew && lastLogin) {
                protocol::LoginRequest again = *lastLogin;
                // If the account is gone, a fresh one must not take its place under a game that is running.
                again.createAccount = false;
                Login(
                    again, [=](const protocol::LoginResult&) { Send(path, body, false, onReply, onError); }, onError);
                return;
            }
            if (!response.Succeeded()) {
                const ErrorReply error = ErrorOf(response);
                if (IsRefusal(response, error)) NoteRefusal(path, error);
                return onError(error);
            }
            const std::optional<Json> reply = Json::TryParse(response.body);
            reply ? onReply(*reply) : onError(Unreadable());
        });
}

Json ServiceClient::Exchange(std::string path, const Json& body) {
    protocol::Request request{.path = std::move(path), .ticket = ticket, .body = BodyText(body)};
    protocol::Response response = platform::ServiceLink::Exchange(request);
    if (response.status == Unauthorized && lastLogin) {
        const protocol::Request login{.path = protocol::Route::Login, .body = ToJson(*lastLogin).Dump()};
        const auto session = ParseRecord<protocol::LoginResult>(platform::ServiceLink::Exchange(login).body);
        if (session && !session->sessionTicket.empty()) request.ticket = ticket = session->sessionTicket;
        response = platform::ServiceLink::Exchange(request);
    }
    return Json::TryParse(response.body).value_or(ToJson(ErrorOf(response)));
}

std::vector<std::string> ServiceClient::TakeRefusals() {
    return std::exchange(refusals, {});
}

ErrorReply ServiceClient::Unreadable() {
    return {.message = "The service's reply cannot be read"};
}

} // namespace QovGameLogic
