#pragma once

#include "protocol/look.h"
#include "service/frame/argument.h"

namespace nd::service {

/// A look string, or the empty text that stands for the default look.
[[nodiscard]] inline std::string ReadLook(const Argument& argument) {
    constexpr std::size_t LongestLook = 1000;
    std::string look = argument.TextOrEmpty(LongestLook);
    if (!look.empty() && !protocol::IsWellFormedLook(look)) argument.Reject("is not a look");
    return look;
}

} // namespace nd::service
