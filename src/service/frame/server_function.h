#pragma once

#include "protocol/server_functions.h"
#include "service/frame/call.h"
#include "service/frame/limits.h"
#include "service/storage/database.h"

namespace nd::service {

enum class Availability { EveryTitle, DevelopmentOnly };

/// A function that the game can call, named by its record in protocol/server_functions.h. Defining one at namespace
/// scope registers it:
///
///     const ServerFunction ping{protocol::functions::Ping, Ping};
///     const ServerFunction echo{protocol::functions::Echo, Echo, R"({"text": "hello"})"};
///
/// It runs in one transaction: what it changes is kept when it returns and undone when it throws. One that only reads
/// says so, and then runs beside the writer instead of waiting for it:
///
///     const ServerFunction getScore{protocol::functions::GetScore, GetScore, Access::Read};
class ServerFunction {
public:
    using WithoutArgument = Json (*)(Call&);
    using WithArgument = Json (*)(Call&, const Argument&);

    /// Any argument but none or `{}` is refused.
    template <class Reply>
    ServerFunction(const protocol::FunctionRecord<protocol::NoArgument, Reply>& record, WithoutArgument body,
                   Availability availability = Availability::EveryTitle)
        : ServerFunction(record.name, body, availability) {
        Expect<Reply>();
    }
    /// `example` is a well-formed argument, as JSON, with every member that the function reads. The tests spoil each
    /// member in turn and expect a refusal, and check that the record's argument holds every member of it.
    template <class ArgumentRecord, class Reply>
    ServerFunction(const protocol::FunctionRecord<ArgumentRecord, Reply>& record, WithArgument body,
                   std::string example, Availability availability = Availability::EveryTitle)
        : ServerFunction(record.name, body, std::move(example), availability) {
        m_rewrite = [](const Json& argument) { return ToJson(FromJson<ArgumentRecord>(argument)); };
        Expect<Reply>();
    }

    /// A function that changes nothing, on every title.
    template <class Reply>
    ServerFunction(const protocol::FunctionRecord<protocol::NoArgument, Reply>& record, WithoutArgument body,
                   Access access)
        : ServerFunction(record, body) {
        m_access = access;
    }
    template <class ArgumentRecord, class Reply>
    ServerFunction(const protocol::FunctionRecord<ArgumentRecord, Reply>& record, WithArgument body,
                   std::string example, Access access)
        : ServerFunction(record, body, std::move(example)) {
        m_access = access;
    }

    ServerFunction(const ServerFunction&) = delete;

    [[nodiscard]] static const std::map<std::string, const ServerFunction*, std::less<>>& All();

    [[nodiscard]] const std::string& Example() const { return m_example; }
    [[nodiscard]] bool IsDevelopmentOnly() const { return m_availability == Availability::DevelopmentOnly; }
    [[nodiscard]] Access Needs() const { return m_access; }
    /// Whether the reply's record holds protocol::Balances, which Run writes into every reply that is a record.
    [[nodiscard]] bool WritesBalances() const { return m_writesBalances; }
    [[nodiscard]] Json Run(Call& call, const Argument& argument) const;
    /// The argument read into the function's record and written back, as the game would send it; null for a
    /// function that takes none. Throws JsonError where the record cannot read it.
    [[nodiscard]] Json AsTheGameWritesIt(const Json& argument) const;
    /// A reply read into the function's record and written back, as the game sees it; the reply itself for a
    /// function whose record names no reply type. Throws JsonError where the record cannot read it.
    [[nodiscard]] Json AsTheGameReadsIt(const Json& reply) const;

private:
    ServerFunction(std::string name, WithoutArgument body, Availability availability);
    ServerFunction(std::string name, WithArgument body, std::string example, Availability availability);
    void Register(std::string name);
    [[nodiscard]] Json RunBody(Call& call, const Argument& argument) const;
    template <class Reply>
    void Expect() {
        // The game reads a PaidJson reply as JSON, whole.
        if constexpr (!std::is_same_v<Reply, Json> && !std::is_same_v<Reply, protocol::PaidJson>) {
            m_reread = [](const Json& reply) { return ToJson(FromJson<Reply>(reply)); };
        }
        m_writesBalances = std::is_base_of_v<protocol::Balances, Reply>;
    }

    WithoutArgument m_withoutArgument = nullptr;
    WithArgument m_withArgument = nullptr;
    std::string m_example;
    Json (*m_rewrite)(const Json&) = nullptr;
    Json (*m_reread)(const Json&) = nullptr;
    /// The reply's record holds protocol::Balances, which the function leaves to Run to write.
    bool m_writesBalances = false;
    Availability m_availability;
    Access m_access = Access::Write;
};

} // namespace nd::service
