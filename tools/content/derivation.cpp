/*
 * Derivations register themselves here before main starts and then run by stage and name, until
 * one throws.
 */
#include "derivation.h"

namespace nd::content {

namespace {

auto& Registry() {
    // Lives inside the function so that it exists for the first constructor, whichever source file
    // starts first.
    static std::multimap<std::pair<Stage, std::string>, void (*)(Workshop&)> derivations;
    return derivations;
}

} // namespace

Derivation::Derivation(const char* name, Stage stage, void (*work)(Workshop&)) {
    Registry().insert({{stage, name}, work});
}

void Derivation::RunAll(Workshop& workshop) {
    for (const auto& [key, work] : Registry()) {
        try {
            work(workshop);
        } catch (const std::exception& error) {
            throw std::runtime_error("deriving " + key.second + ": " + error.what());
        }
    }
}

} // namespace nd::content
