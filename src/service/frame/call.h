#pragma once

#include "service/frame/argument.h"
#include "service/frame/player.h"
#include "service/frame/service_error.h"

namespace nd::service {

/// One request of a player who has logged in.
struct Call : Context {
    Call(const Context& context, PlayerRow caller) : Context(context), player(*this, caller) {}
    Call(const Call&) = delete;

    Player player;
};

} // namespace nd::service
