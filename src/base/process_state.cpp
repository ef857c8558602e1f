#include "base/process_state.h"

#include <algorithm>
#include <string_view>

namespace nd {
namespace {

struct Entry {
    int id;
    std::function<void()> reset;
    std::function<bool()> isFresh;
    std::string where;
};

struct Registry {
    std::vector<Entry> entries;
    int lastId = 0;
};

/// Made on first use and never destroyed, because statics register from any file, in any order.
Registry& TheRegistry() {
    // Outlives every run: it is what puts the runs' statics back.
    static auto* const registry = new Registry;
    return *registry;
}

/// From the top of the source tree, where there is one: two folders may hold files of the same name.
std::string Describe(const std::source_location& where) {
    const std::string_view file = where.file_name();
    std::size_t top = std::string_view::npos;
    for (const std::string_view folder : {"/src/", "/tests/", "/tools/"}) {
        if (const std::size_t found = file.rfind(folder); found != std::string_view::npos)
            top = top == std::string_view::npos ? found : std::max(top, found);
    }
    const std::string_view shown = top == std::string_view::npos ? file : file.substr(top + 1);
    return std::string{shown} + ":" + std::to_string(where.line());
}

} // namespace

StartState::StartState(std::function<void()> reset, std::function<bool()> isFresh, std::source_location where)
    : m_id{++TheRegistry().lastId} {
    TheRegistry().entries.push_back({m_id, std::move(reset), std::move(isFresh), Describe(where)});
}

StartState::~StartState() {
    std::erase_if(TheRegistry().entries, [this](const Entry& entry) { return entry.id == m_id; });
}

void ProcessState::Reset() {
    // A reset may register a static that it reaches for the first time, so walk a copy.
    const std::vector<Entry> entries = TheRegistry().entries;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) entry->reset();
}

std::vector<std::string> ProcessState::Changed() {
    std::vector<std::string> changed;
    for (const Entry& entry : TheRegistry().entries) {
        if (!entry.isFresh()) changed.push_back(entry.where);
    }
    return changed;
}

} // namespace nd
