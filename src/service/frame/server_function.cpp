/*
 * Keeps one map of server functions by name for the whole process and runs them. Each constructor
 * enters its object in the map, and Run wraps the body: access is checked before it, and balances
 * and progress are added to the reply after it.
 */
#include "service/frame/server_function.h"

namespace nd::service {

namespace {

// Built at the first call, so functions defined as globals in different source files can register
// in whatever order they are constructed.
std::map<std::string, const ServerFunction*, std::less<>>& Registry() {
    // Outlives every run: functions register before main.
    static std::map<std::string, const ServerFunction*, std::less<>> functions;
    return functions;
}

} // namespace

ServerFunction::ServerFunction(std::string name, Body body, std::string example, Availability availability)
    : m_body(std::move(body)), m_example(std::move(example)), m_availability(availability) {
    Register(std::move(name));
}

void ServerFunction::Register(std::string name) {
    // The map holds a bare pointer, so a registered object must stay where it is for as long as
    // the map is used.
    if (!Registry().emplace(name, this).second) throw std::logic_error("Two server functions are named " + name);
}

const std::map<std::string, const ServerFunction*, std::less<>>& ServerFunction::All() {
    return Registry();
}

Json ServerFunction::AsTheGameWritesIt(const Json& argument) const {
    // Without a rewrite this gives a default Json and not the argument, whereas AsTheGameReadsIt
    // passes the reply through.
    return m_rewrite ? m_rewrite(argument) : Json();
}

Json ServerFunction::AsTheGameReadsIt(const Json& reply) const {
    return m_reread ? m_reread(reply) : reply;
}

Json ServerFunction::Run(Call& call, const Argument& argument) const {
    // Checked before the body, so a refused call has changed nothing.
    if (IsDevelopmentOnly() && !call.options.IsDevelopment()) {
        throw ServiceError(ErrorCode::Forbidden, "This function answers only on the Development title");
    }
    Json reply = m_body(call, argument);
    // A refusal is a text, which holds no balances: only a record does.
    if (m_writesBalances && reply.IsObject())
        reply.Set("VirtualCurrency", ToJson(call.player.Balances().VirtualCurrency));
    // Read after the body, so that the reply shows what the body has just written.
    if (m_writesProgress && reply.IsObject()) reply.Set("Progress", ToJson(call.player.Progress()));
    return reply;
}

} // namespace nd::service
