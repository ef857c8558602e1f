/*
 * Turns a thrown ServiceError into the HTTP response that ends the call. The code alone picks the
 * status, and the body is JSON that holds the code, its name, the message and the details.
 */
#include "service/frame/service_error.h"

namespace nd::service {

namespace {

int HttpStatusOf(ErrorCode code) {
    switch (code) {
        case ErrorCode::InvalidRequest:
        case ErrorCode::UnknownTitle: return 400;
        case ErrorCode::NotAuthenticated: return 401;
        case ErrorCode::Forbidden: return 403;
        case ErrorCode::UnknownRoute:
        case ErrorCode::AccountNotFound:
        case ErrorCode::NotFound:
        case ErrorCode::ProfileNotFound: return 404;
        case ErrorCode::WrongMethod: return 405;
        case ErrorCode::AlreadyLinked:
        case ErrorCode::WrongPrice:
        case ErrorCode::InsufficientFunds:
        case ErrorCode::AlreadyOwned: return 409;
        case ErrorCode::TooLarge: return 413;
        case ErrorCode::TooFast: return 429;
        case ErrorCode::Unavailable: return 503;
        // Both break out to the 500 below, and so would a value outside the enumeration.
        case ErrorCode::Unknown:
        case ErrorCode::Internal: break;
    }
    return 500;
}

} // namespace

protocol::Response ServiceError::ToResponse() const {
    return {HttpStatusOf(m_code), ToJson(protocol::ErrorReply{m_code, EnumName(m_code), what(), m_details}).Dump()};
}

} // namespace nd::service
