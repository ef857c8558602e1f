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
            return rule == m_rules.end() ? platform::Interference{} : rule->second;
        });
    }
    ServiceSpy(const ServiceSpy&) = delete;
    ~ServiceSpy() { platform::ServiceLink::Interfere(nullptr); }

    void Refuse(const std::string& path) { m_rules[path] = {protocol::Response{500, R"({"message": "refused"})"}}; }
    void Answer(const std::string& path, std::string body) {
        m_rules[path] = {protocol::Response{200, std::move(body)}};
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
    std::map<std::string, platform::Interference> m_rules;
    std::vector<protocol::Request> m_seen;
};

} // namespace QovGameLogic
