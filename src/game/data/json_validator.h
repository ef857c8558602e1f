#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

class JsonValidator {
public:
    /// Only tests that the text lies in a pair of braces or brackets.
    [[nodiscard]] static bool IsSimpleValidJson(std::string_view text);
    /// An object or an array that parses.
    [[nodiscard]] static bool IsValidJson(std::string_view text);
};

} // namespace QovGameLogic
