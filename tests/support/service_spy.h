#pragma once

#include "game/prelude.h"

#include "platform/backend/service_link.h"

namespace QovGameLogic {

/// Records the game's requests, and spoils the ones that a test chooses by their path.
class ServiceSpy {
public:
    ServiceSpy() {
        platform::ServiceLink::Interfere([this](const protocol::Request& request) {
            m_seen.push_back(request);
            const auto rule = m_rules.find(request.path);
            if (rule != m_rules.end()) return rule->second;
            return m_refusingAll ? Refusal() : platform::Interference{};
        });
    }
    ServiceSpy(const ServiceSpy&) = delete;
    ~ServiceSpy() { platform::ServiceLink::Interfere(nullptr); }

    void Refuse(const std::string& path) { m_rules[path] = Refusal(); }
    /// Every path without a rule of its own.
    void RefuseAll() { m_refusingAll = true; }
    void Answer(const std::string& path, std::string body) {
        m_rules[path] = {protocol::Response{200, std::move(body)}};
    }
    /// A refusal with that status and error reply.
    void Fail(const std::string& path, int status, std::string body) {
        m_rules[path] = {protocol::Response{status, std::move(body)}};
    }
    void Delay(const std::string& path, double seconds) { m_rules[path].delay = seconds; }
    void Restore(const std::string& path) { m_rules.erase(path); }

    /// The bodies of the requests to that path, oldest first.
    [[nodiscard]] std::vector<Json> Sent(std::string_view path) const {
        std::vector<Json> bodies;
        for (const protocol::Request& request : m_seen) {
            if (request.path == path) bodies.push_back(Json::TryParse(request.body).value_or(Json()));
        }
        return bodies;
    }

private:
    static platform::Interference Refusal() { return {protocol::Response{500, R"({"message": "refused"})"}}; }

    std::map<std::string, platform::Interference> m_rules;
    bool m_refusingAll = false;
    std::vector<protocol::Request> m_seen;
};

} // namespace QovGameLogic
