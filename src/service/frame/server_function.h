#pragma once

#include "protocol/server_functions.h"
#include "service/frame/call.h"
#include "service/frame/limits.h"
#include "service/storage/database.h"

#include <functional>

namespace nd::service {

enum class Availability { EveryTitle, DevelopmentOnly };

/// What a function's body may answer: the reply that its record names, which the service writes as the game reads it;
/// that or null, which the game hears as no reply; or JSON, which only the tests hold to the record's shape.
template <class Result, class Reply>
concept AnswerTo =
    std::same_as<Result, Reply> || std::same_as<Result, std::optional<Reply>> || std::same_as<Result, Json>;

/// A function that the game can call, named by its record in protocol/server_functions.h. Defining one at namespace
/// scope registers it:
///
///     const ServerFunction ping{protocol::functions::Ping, Ping};
///     const ServerFunction echo{protocol::functions::Echo, Echo, R"({"text": "hello"})"};
///
/// Its body answers the reply of the record, so that a member that the record lacks or spells otherwise does not
/// compile on the service's side either:
///
///     protocol::EchoReply Echo(Call& call, const Argument& argument) { return {.text = argument["text"].Text()}; }
///
/// It runs in one transaction: what it changes is kept when it returns and undone when it throws. One that only reads
/// says so, and then runs beside the writer instead of waiting for it:
///
///     const ServerFunction getScore{protocol::functions::GetScore, GetScore, Access::Read};
class ServerFunction {
public:
    /// Any argument but none or `{}` is refused.
    template <class Reply, AnswerTo<Reply> Result>
    ServerFunction(const protocol::FunctionRecord<protocol::NoArgument, Reply>& record, Result (*body)(Call&),
                   Availability availability = Availability::EveryTitle)
        : ServerFunction(record.name, WithoutArgument(body), {}, availability) {
        Expect<Reply>();
    }
    /// `example` is a well-formed argument, as JSON, with every member that the function reads. The tests spoil each
    /// member in turn and expect a refusal, and check that the record's argument holds every member of it.
    template <class ArgumentRecord, class Reply, AnswerTo<Reply> Result>
    ServerFunction(const protocol::FunctionRecord<ArgumentRecord, Reply>& record,
                   Result (*body)(Call&, const Argument&), std::string example,
                   Availability availability = Availability::EveryTitle)
        : ServerFunction(record.name, WithArgument(body), std::move(example), availability) {
        m_rewrite = [](const Json& argument) { return ToJson(FromJson<ArgumentRecord>(argument)); };
        Expect<Reply>();
    }

    /// A function that changes nothing, on every title.
    template <class Reply, AnswerTo<Reply> Result>
    ServerFunction(const protocol::FunctionRecord<protocol::NoArgument, Reply>& record, Result (*body)(Call&),
                   Access access)
        : ServerFunction(record, body) {
        m_access = access;
    }
    template <class ArgumentRecord, class Reply, AnswerTo<Reply> Result>
    ServerFunction(const protocol::FunctionRecord<ArgumentRecord, Reply>& record,
                   Result (*body)(Call&, const Argument&), std::string example, Access access)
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
    [[nodiscard]] bool WritesProgress() const { return m_writesProgress; }
    [[nodiscard]] Json Run(Call& call, const Argument& argument) const;
    /// The argument read into the function's record and written back, as the game would send it; null for a
    /// function that takes none. Throws JsonError where the record cannot read it.
    [[nodiscard]] Json AsTheGameWritesIt(const Json& argument) const;
    /// A reply read into the function's record and written back, as the game sees it; the reply itself for a
    /// function whose record names no reply type. Throws JsonError where the record cannot read it.
    [[nodiscard]] Json AsTheGameReadsIt(const Json& reply) const;

private:
    using Body = std::function<Json(Call&, const Argument&)>;

    ServerFunction(std::string name, Body body, std::string example, Availability availability);
    void Register(std::string name);
    template <class Result>
    static Body WithoutArgument(Result (*body)(Call&)) {
        return [body](Call& call, const Argument& argument) {
            if (!argument.IsEmpty()) argument.Reject("must be left out: this function takes none");
            return ToJson(body(call));
        };
    }
    template <class Result>
    static Body WithArgument(Result (*body)(Call&, const Argument&)) {
        return [body](Call& call, const Argument& argument) { return ToJson(body(call, argument)); };
    }
    template <class Reply>
    void Expect() {
        if constexpr (!std::is_same_v<Reply, Json>) {
            m_reread = [](const Json& reply) { return ToJson(FromJson<Reply>(reply)); };
        }
        m_writesBalances = std::is_base_of_v<protocol::Balances, Reply>;
        m_writesProgress = std::is_base_of_v<protocol::Standing, Reply>;
    }

    Body m_body;
    std::string m_example;
    Json (*m_rewrite)(const Json&) = nullptr;
    Json (*m_reread)(const Json&) = nullptr;
    /// The reply's record holds protocol::Balances, which the function leaves to Run to write.
    bool m_writesBalances = false;
    /// The same for protocol::Standing's progress.
    bool m_writesProgress = false;
    Availability m_availability;
    Access m_access = Access::Write;
};

} // namespace nd::service
