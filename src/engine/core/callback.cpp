/*
 * Rethrows the exception being handled to learn its type and message, so it must be called from
 * within a catch block.
 */
#include "engine/core/callback.h"

#include <exception>

#include "base/log.h"

namespace nd {

void ReportEscaped(const Object* culprit) {
    const std::string who = culprit ? culprit->Describe() : "A callback";
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Fault(who + ": " + error.what());
    } catch (...) {
        Log::Fault(who + ": unknown exception");
    }
}

} // namespace nd
