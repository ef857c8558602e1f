#pragma once

#include "service/frame/call.h"
#include "service/frame/limits.h"

namespace nd::service {

enum class Availability { EveryTitle, DevelopmentOnly };

/// A named function that the game can call. Defining one at namespace scope registers it:
///
///     const ServerFunction ping{"Ping", Ping};
///     const ServerFunction echo{"Echo", Echo, R"({"text": "hello"})"};
///
/// It runs in one transaction: what it changes is kept when it returns and undone when it throws.
class ServerFunction {
public:
    using WithoutArgument = Json (*)(Call&);
    using WithArgument = Json (*)(Call&, const Argument&);

    /// Any argument but none or `{}` is refused.
    ServerFunction(std::string name, WithoutArgument body, Availability availability = Availability::EveryTitle);
    /// `example` is a well-formed argument, as JSON, with every member that the function reads. The tests spoil each
    /// member in turn and expect a refusal.
    ServerFunction(std::string name, WithArgument body, std::string example,
                   Availability availability = Availability::EveryTitle);
    ServerFunction(const ServerFunction&) = delete;

    [[nodiscard]] static const std::map<std::string, const ServerFunction*, std::less<>>& All();

    [[nodiscard]] const std::string& Example() const { return m_example; }
    [[nodiscard]] bool IsDevelopmentOnly() const { return m_availability == Availability::DevelopmentOnly; }
    [[nodiscard]] Json Run(Call& call, const Argument& argument) const;

private:
    void Register(std::string name);

    WithoutArgument m_withoutArgument = nullptr;
    WithArgument m_withArgument = nullptr;
    std::string m_example;
    Availability m_availability;
};

} // namespace nd::service
