#pragma once

#include "protocol/error_reply.h"
#include "protocol/wire.h"

namespace nd::service {

using protocol::ErrorCode;

/// Thrown to end a call with an error reply and undo all that it has changed. The game only logs such replies, so a
/// refusal that the player should see must be an ordinary reply instead.
class ServiceError : public std::runtime_error {
public:
    ServiceError(ErrorCode code, const std::string& message, std::string details = {})
        : std::runtime_error(message), m_code(code), m_details(std::move(details)) {}

    [[nodiscard]] protocol::Response ToResponse() const;

private:
    ErrorCode m_code;
    std::string m_details;
};

} // namespace nd::service
