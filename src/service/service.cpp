#include "service/service.h"

#include <atomic>
#include <mutex>

#include "base/crypto.h"
#include "base/log.h"
#include "base/text.h"
#include "base/wall_clock.h"
#include "protocol/account.h"
#include "service/routes/direct_calls.h"
#include "service/routes/router.h"
#include "service/rules/upkeep.h"
#include "service/storage/rate_table.h"
#include "service/storage/storage_error.h"

namespace nd::service {

namespace {

/// Nothing for a body that is not JSON.
std::optional<Json> ParseBody(const std::string& body) {
    return body.empty() ? Json() : Json::TryParse(body);
}

Argument RequireJson(const std::optional<Json>& body) {
    if (!body) throw ServiceError(ErrorCode::InvalidRequest, "The body is not JSON, or is nested too deeply");
    return Argument{*body};
}

/// At most `most` uses of one key in a period of `period` milliseconds.
struct RateLimit {
    const char* name;
    int most;
    std::int64_t period;

    /// An empty key, such as the address of a call from inside the game, is never limited.
    [[nodiscard]] bool TryTake(Connection& link, const std::string& key, std::int64_t now) const {
        return key.empty() || RateTable{link}.TryTake(name, key, most, period, now);
    }
};

// Within the pace of a game that starts now and then, and of a household or school behind one address.
constexpr RateLimit LoginsByAddress{"loginsByAddress", 600, 10 * Minute};
constexpr RateLimit LoginsByDevice{"loginsByDevice", 60, 10 * Minute};
constexpr RateLimit AccountsByAddress{"accountsByAddress", 60, Hour};

PlayerRow Authenticate(const Context& context, const std::string& ticket) {
    const std::optional<PlayerRow> caller = context.Accounts().FindBySession(ticket, context.now);
    if (!caller) throw ServiceError(ErrorCode::NotAuthenticated, "The session ticket is missing, wrong or expired");
    return *caller;
}

} // namespace

class Service::Core {
public:
    Core(ServiceOptions options, GameDataFile data)
        : m_options(std::move(options)),
          m_data(std::move(data)),
          m_database(Database::Open({.address = m_options.databaseAddress,
                                     .file = m_options.databaseFile,
                                     .syncToDisk = m_options.syncToDisk,
                                     .fullCheck = m_options.fullCheck})),
          m_seeds(m_options.seed.value_or(0)) {
        KeepUp();
    }

    Json Answer(const protocol::Request& request) {
        if (request.path == protocol::Route::Health) return Json::Object({{"status", "ok"}});
        if (request.method != "POST") {
            // Someone who tries a path by hand is most likely looking for a sign of life.
            if (!IsRoute(request.path)) {
                throw ServiceError(
                    ErrorCode::UnknownRoute,
                    Format("There is no such route; GET {} tells whether the service is up", protocol::Route::Health));
            }
            throw ServiceError(ErrorCode::WrongMethod, "Every call is a POST");
        }
        if (request.body.size() > protocol::LargestRequestBody) {
            throw ServiceError(ErrorCode::TooLarge, "The body is larger than 256 KiB");
        }
        KeepUp();

        // Parsed before the transaction, so that a large body holds up no other writer.
        const std::optional<Json> body = ParseBody(request.body);
        Json reply;
        if (request.path == protocol::Route::Login) return LogIn(request, RequireJson(body));
        const Endpoint endpoint = FindEndpoint(request.path);
        Transact(endpoint.access, [&](const Context& context) {
            Call call{context, Authenticate(context, request.ticket)};
            reply = endpoint.handler(call, RequireJson(body));
        });
        return reply;
    }

    /// Every attempt counts, kept in a transaction of its own, so that one refused, for a wrong secret say, counts
    /// too. A new account counts in the transaction that makes it, so once for each account made.
    Json LogIn(const protocol::Request& request, const Argument& argument) {
        // Only hashed, as the account's secret is stored.
        const std::string device = Crypto::Sha256(argument["deviceId"].Text(protocol::LoginRequest::LongestSecret));
        bool allowed = false;
        // The count rolls nothing, so it takes no seed: a seeded service rolls alike however many logins it counts.
        m_database->Transact(Access::Write, [&](Connection& link) {
            const std::int64_t now = WallClock::UnixMilliseconds();
            allowed = LoginsByAddress.TryTake(link, request.peer, now) && LoginsByDevice.TryTake(link, device, now);
        });
        if (!allowed) throw ServiceError(ErrorCode::TooFast, "Too many logins in a short time; wait a few minutes");
        Json reply;
        Transact(Access::Write, [&](const Context& context) {
            reply = DirectCalls::Login(context, argument);
            // Thrown inside the transaction, so that the account is not made.
            if (reply["newlyCreated"].AsBool() && !AccountsByAddress.TryTake(context.link, request.peer, context.now)) {
                throw ServiceError(ErrorCode::TooFast, "Too many new accounts from this address; try again later");
            }
        });
        return reply;
    }

    void Transact(Access access, const std::function<void(const Context&)>& work) {
        m_database->Transact(access, [&](Connection& link) {
            Random random{access == Access::Write ? NextSeed() : 0};
            work({link, m_data, m_options, WallClock::UnixMilliseconds(), random});
        });
        if (m_databaseLost.exchange(false)) Log::Warn("The database answers again");
    }

    /// Says so once for each time the database goes away, not for every call that it turns away meanwhile.
    void ReportUnavailable(const DatabaseUnavailable& error) {
        if (!m_databaseLost.exchange(true)) Log::Error(std::string("The database cannot be reached: ") + error.what());
    }

private:
    /// Each writing transaction has chance of its own, so that no reply gives away the rolls of a later one.
    std::uint64_t NextSeed() {
        if (!m_options.seed) return std::stoull(Crypto::RandomToken(sizeof(std::uint64_t)), nullptr, 16);
        const std::lock_guard guard{m_seedsLock};
        return m_seeds.Next();
    }

    void KeepUp() {
        const std::int64_t week = WeekNumber(WallClock::UnixMilliseconds());
        if (m_keptUpWeek == week) return;
        Transact(Access::Write, RunUpkeep);
        m_keptUpWeek = week;
    }

    const ServiceOptions m_options;
    const GameData m_data;
    std::unique_ptr<Database> m_database;
    /// Writing transactions may run side by side on some engines.
    std::mutex m_seedsLock;
    Random m_seeds;
    std::atomic<std::int64_t> m_keptUpWeek = -1;
    std::atomic<bool> m_databaseLost = false;
};

Service::Service(ServiceOptions options) : Service(std::move(options), GameData::ReadPackaged()) {}

Service::Service(ServiceOptions options, GameDataFile data)
    : m_core(std::make_unique<Core>(std::move(options), std::move(data))) {}

Service::~Service() = default;

protocol::Response Service::Handle(const protocol::Request& request) {
    try {
        return {.body = m_core->Answer(request).Dump()};
    } catch (const ServiceError& error) {
        return error.ToResponse();
    } catch (const DatabaseUnavailable& error) {
        m_core->ReportUnavailable(error);
        return ServiceError(ErrorCode::Unavailable, "The service cannot reach its records now; try again soon")
            .ToResponse();
    } catch (const std::exception& error) {
        Log::Fault("The service failed on " + request.path + ": " + error.what());
        return ServiceError(ErrorCode::Internal, "The service failed; nothing was changed").ToResponse();
    }
}

CallKind Service::KindOf(const std::string& path) {
    return service::KindOf(path);
}

void Service::Administer(const std::function<void(const Context&)>& work) {
    m_core->Transact(Access::Write, work);
}

} // namespace nd::service
