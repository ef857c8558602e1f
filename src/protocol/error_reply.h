#pragma once

#include "base/record.h"

namespace nd::protocol {

ND_ENUM(ErrorCode, Unknown = 0, InvalidRequest = 1000, TooLarge = 1001, UnknownRoute = 1002, WrongMethod = 1003,
        Internal = 1004, Unavailable = 1005, NotAuthenticated = 1100, Forbidden = 1101, UnknownTitle = 1102,
        AccountNotFound = 1103, AlreadyLinked = 1104, TooFast = 1105, NotFound = 1200, WrongPrice = 1201,
        InsufficientFunds = 1202, AlreadyOwned = 1203, ProfileNotFound = 1298);

/// The body of every response whose status is not 200.
struct ErrorReply {
    ErrorCode code = ErrorCode::Unknown;
    /// The code's name.
    std::string error;
    std::string message;
    /// Which part of the request was at fault, when one was.
    std::string details;
    ND_FIELDS(code, error, message, details)
};

} // namespace nd::protocol
