/*
 * Tests the outer brackets before parsing, so a bare value such as 12 is refused without a log
 * line, while a bracketed text that fails to parse is logged as a warning.
 */
#include "game/data/json_validator.h"

namespace QovGameLogic {

bool JsonValidator::IsSimpleValidJson(std::string_view text) {
    const std::string trimmed = Trim(text);
    return (trimmed.starts_with('{') && trimmed.ends_with('}')) || (trimmed.starts_with('[') && trimmed.ends_with(']'));
}

bool JsonValidator::IsValidJson(std::string_view text) {
    if (!IsSimpleValidJson(text)) return false;
    try {
        Json::Parse(text);
        return true;
    } catch (const JsonError& error) {
        Log::Warn(error.what());
        return false;
    }
}

} // namespace QovGameLogic
