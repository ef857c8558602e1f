#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

// Look-ups over all loaded scenes and the persistent nodes. They pass over what is waiting to be destroyed.
namespace nd {

/// The first active node of that name, or null.
[[nodiscard]] Node* FindNode(std::string_view name);
[[nodiscard]] Node* FindTagged(std::string_view tag);
[[nodiscard]] std::vector<Node*> FindAllTagged(std::string_view tag);
[[nodiscard]] std::vector<Node*> FindNodes(const std::function<bool(const Node&)>& matches,
                                           Inactive inactive = Inactive::Skip);

namespace detail {

/// The components of one type, kept up to date by looking at each new component once.
class InstanceList {
public:
    explicit InstanceList(void* (*cast)(Component&)) : m_cast{cast} {}
    [[nodiscard]] std::vector<void*> Get(Inactive inactive);

private:
    struct Entry {
        Ref<Component> component;
        void* asType;
    };

    void* (*m_cast)(Component&);
    std::vector<Entry> m_entries;
    long m_seen = 0;
};

} // namespace detail

/// The components of a type, its subclasses included, oldest first. Cheap enough for every frame.
template <class T>
class Instances {
public:
    /// On active nodes, enabled or not.
    [[nodiscard]] static std::vector<T*> Active() { return Get(Inactive::Skip); }
    [[nodiscard]] static std::vector<T*> All() { return Get(Inactive::Include); }

private:
    static std::vector<T*> Get(Inactive inactive) {
        // Outlives every run: its handles turn null as the run's components go, and it finds new ones by serial.
        static detail::InstanceList list{[](Component& component) -> void* { return dynamic_cast<T*>(&component); }};
        std::vector<T*> found;
        for (void* instance : list.Get(inactive)) found.push_back(static_cast<T*>(instance));
        return found;
    }
};

template <class T>
[[nodiscard]] T* FindComponent(Inactive inactive = Inactive::Skip) {
    const std::vector<T*> found = inactive == Inactive::Skip ? Instances<T>::Active() : Instances<T>::All();
    return found.empty() ? nullptr : found.front();
}

/// The T that exists, or else a new one on a persistent node of that name.
template <class T>
T& FindOrCreate(std::string_view nodeName) {
    T* const existing = FindComponent<T>(Inactive::Include);
    return existing ? *existing : Node::CreatePersistent(std::string{nodeName}).Add<T>();
}

} // namespace nd
