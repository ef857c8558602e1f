/*
 * Send files a request under a fresh id in the run's State, then either posts the answer that the
 * rule gave or passes the request to the open door. Both ways lead to Receive, which hands the
 * reply to Deliver or holds it until it is due. DeliverDue runs as a frame begins, delivers what
 * was held and ends requests that have waited too long.
 */
#include "platform/backend/service_link.h"

#include "base/random.h"
#include "engine/core/application.h"
#include "engine/core/immortal.h"
#include "engine/core/mailbox.h"
#include "engine/time/time.h"
#include "platform/backend/built_in_door.h"
#include "platform/backend/http_door.h"
#include "platform/data_folder.h"

namespace nd::platform::ServiceLink {
namespace {

constexpr float LongestSlowReplySeconds = 5;

struct Pending {
    Handler handler;
    double sentAt = 0;
    // A request sent at 10 s with a delay of 3 s is due at 13 s. A reply at 11 s goes into `held`,
    // and the first frame from 13 s on delivers it.
    double dueAt = 0;
    /// A reply that came before it was due.
    std::optional<protocol::Response> held;
};

void DeliverDue();

struct State {
    State() {
        Application::FrameBegan().Add(Application::WholeRun(), DeliverDue);
        Application::Quitting().Add(Application::WholeRun(), Close);
    }

    bool IsFresh() const { return !door && !lockStep && !rule && pending.empty(); }

    std::unique_ptr<ServiceDoor> door;
    bool lockStep = false;
    std::function<Interference(const protocol::Request&)> rule;
    /// Its own generator, so that a slow link does not change the game's rolls.
    Random delays{0};
    std::map<long, Pending> pending;
};

/// The door closes with the run, and a built-in one answers what it was asked first.
State& TheState() {
    return PerRun<State>();
}

/// Outlives every run: it never starts again from 0, so that a late reply to a request of an earlier run finds
/// nothing to answer.
constinit long lastId = 0;

void Deliver(long id, const protocol::Response& response) {
    // The entry leaves the map before the handler runs, so the handler may send again, and a
    // second reply or a time-out for the same id finds nothing.
    const auto finished = TheState().pending.extract(id);
    if (finished && finished.mapped().handler) Contain(nullptr, [&] { finished.mapped().handler(response); });
}

void Receive(long id, const protocol::Response& response) {
    const auto found = TheState().pending.find(id);
    if (found == TheState().pending.end()) return;
    if (Time::RealNow() < found->second.dueAt) {
        found->second.held = response;
    } else {
        Deliver(id, response);
    }
}

void DeliverDue() {
    const double now = Time::RealNow();
    // Collected first, because Deliver erases from the map and a handler may add to it, which must
    // not happen while the loop walks it.
    std::vector<std::pair<long, protocol::Response>> due;
    for (const auto& [id, request] : TheState().pending) {
        if (request.held && now >= request.dueAt) {
            due.emplace_back(id, *request.held);
        } else if (now - request.sentAt >= DeadRequestSeconds) {
            // Through the mailbox, so that a reply already waiting there (the device slept) wins.
            Mailbox::Post([id = id] { Deliver(id, Unanswered("The service did not answer in time")); });
        }
    }
    for (const auto& [id, response] : due) Deliver(id, response);
}

Interference InterferenceFor(const protocol::Request& request) {
    const State& state = TheState();
    // Comes before the rule: with no door the request always gets an answer here, so Send returns
    // before it would use the null door.
    if (!state.door) return {Unanswered("There is no link to the service")};
    return state.rule ? state.rule(request) : Interference{};
}

} // namespace

void Open(const LinkOptions& options) {
    // The old door goes before the new one is made, so that two never hold the same database. The
    // rule and the pending requests stay.
    Close();
    State& state = TheState();
    state.lockStep = options.lockStep;
    state.delays.Reseed(options.seed.value_or(0));
    if (!options.serverUrl.empty()) {
        state.door = std::make_unique<HttpDoor>(options.serverUrl);
        return;
    }
    state.door = OpenBuiltInDoor({.databaseFile = DataFolder::Root() / "service" / (options.title + ".sqlite"),
                                  .title = options.title,
                                  .seed = options.seed,
                                  .syncToDisk = !options.lockStep});
}

void Close() {
    // Pending requests stay in the map. One whose reply no longer comes ends through the time-out
    // in DeliverDue.
    TheState().door.reset();
}

void Send(protocol::Request request, Handler handler) {
    State& state = TheState();
    const long id = ++lastId;
    const Interference interference = InterferenceFor(request);
    // Filed before the request goes out, since Receive drops a reply whose id is not in the map.
    state.pending[id] = {std::move(handler), Time::RealNow(), Time::RealNow() + interference.delay};

    if (interference.answer) {
        Mailbox::Post([id, answer = *interference.answer] { Receive(id, answer); });
        return;
    }
    state.door->Send(std::move(request), [id](const protocol::Response& response) { Receive(id, response); });
    if (state.lockStep) state.door->WaitUntilIdle();
}

protocol::Response Exchange(const protocol::Request& request) {
    // Passes by the rule and the pending map, so neither a delay nor DeadRequestSeconds applies
    // here.
    return TheState().door ? TheState().door->Exchange(request) : Unanswered("There is no link to the service");
}

bool IsIdle() {
    return TheState().pending.empty();
}

void SetCondition(LinkCondition condition) {
    // A condition is itself a rule, so it replaces one set through Interfere, and the other way
    // round.
    Interfere([condition](const protocol::Request&) -> Interference {
        if (condition == LinkCondition::Down) return {.answer = Unanswered("The link is down")};
        if (condition == LinkCondition::Slow) return {.delay = TheState().delays.Range(0.0f, LongestSlowReplySeconds)};
        return {};
    });
}

void Interfere(std::function<Interference(const protocol::Request&)> rule) {
    TheState().rule = std::move(rule);
}

} // namespace nd::platform::ServiceLink
