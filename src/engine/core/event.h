#pragma once

#include <functional>
#include <vector>

#include "base/log.h"
#include "engine/core/callback.h"

namespace nd {

enum class ListenerId : int { None = 0 };

/// A list of listeners. Each has an owner and goes away with it: Application::WholeRun() for one that lasts until the
/// program shuts down. Raising walks a snapshot, so listeners may add and remove others, and one that throws does not
/// stop the rest.
template <class... Arguments>
class Event {
public:
    using Listener = std::function<void(Arguments...)>;

    ListenerId Add(const Object* owner, Listener listener) {
        // With no owner it would outlive whatever it captured.
        if (!owner) Log::Fault("A listener was added with no owner");
        DropOrphans();
        m_entries.push_back({ListenerId{++m_lastId}, Ref<const Object>{owner}, std::move(listener)});
        return m_entries.back().id;
    }
    void Remove(ListenerId id) {
        std::erase_if(m_entries, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveOwner(const Object* owner) {
        std::erase_if(m_entries, [owner](const Entry& entry) { return entry.owner.Is(owner); });
    }
    void Clear() { m_entries.clear(); }
    [[nodiscard]] bool IsEmpty() {
        DropOrphans();
        return m_entries.empty();
    }

    void operator()(Arguments... arguments) const {
        const std::vector<Entry> snapshot = m_entries;
        for (const Entry& entry : snapshot) {
            if (entry.listener && !entry.owner.IsGone()) Contain(entry.owner, [&] { entry.listener(arguments...); });
        }
    }

private:
    struct Entry {
        ListenerId id;
        Ref<const Object> owner;
        Listener listener;
    };

    void DropOrphans() {
        std::erase_if(m_entries, [](const Entry& entry) { return entry.owner.IsGone(); });
    }

    std::vector<Entry> m_entries;
    int m_lastId = 0;
};

} // namespace nd
