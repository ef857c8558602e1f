/*
 * Gives a failed request the form of a reply: status NoAnswer and a JSON error body that carries
 * the reason.
 */
#include "platform/backend/service_door.h"

#include "protocol/error_reply.h"

namespace nd::platform {

protocol::Response Unanswered(std::string reason) {
    return {NoAnswer, ToJson(protocol::ErrorReply{.error = "NoAnswer", .message = std::move(reason)}).Dump()};
}

} // namespace nd::platform
