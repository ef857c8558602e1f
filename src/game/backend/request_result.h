/*
 * Carries a request's outcome together with its value; a result counts as failed until its Status
 * is set to success.
 */
#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

enum class RequestStatus { Error = 0, Sucess = 200 };

template <class T>
struct RequestResult {
    RequestStatus Status = RequestStatus::Error;
    std::string Message;
    T Data{};

    ND_FIELDS(Status, Message, Data)

    bool Succeeded() const { return Status == RequestStatus::Sucess; }
};

} // namespace QovGameLogic
