/*
 * Finds nodes by walking the trees of the loaded scenes and then the persistent ones, and lists
 * components of one type from a cache. The node look-ups go through FindNodes, which walks on even
 * when just the first match is wanted. InstanceList avoids such walks: it asks Lifecycle for the
 * components added since its last call.
 */
#include "engine/scene/look_up.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace nd {
namespace {

using Matcher = std::function<bool(const Node&)>;

void Search(const std::vector<Node*>& nodes, const Matcher& matches, Inactive inactive, std::vector<Node*>& found) {
    for (Node* node : nodes) {
        // IsActive is the node's own flag; skipping here leaves out the whole subtree, so
        // ancestors need no check.
        if (!node->IsActive() && inactive == Inactive::Skip) continue;
        if (matches(*node) && !node->IsDoomed()) found.push_back(node);
        Search(node->Children(), matches, inactive, found);
    }
}

Node* FirstOf(const std::vector<Node*>& nodes) {
    return nodes.empty() ? nullptr : nodes.front();
}

} // namespace

std::vector<Node*> FindNodes(const Matcher& matches, Inactive inactive) {
    std::vector<Node*> found;
    for (const Scene* scene : Scenes::Loaded()) Search(scene->Roots(), matches, inactive, found);
    Search(Scenes::Persistent().Roots(), matches, inactive, found);
    return found;
}

Node* FindNode(std::string_view name) {
    return FirstOf(FindNodes([name](const Node& node) { return node.name == name; }));
}

Node* FindTagged(std::string_view tag) {
    return FirstOf(FindAllTagged(tag));
}

std::vector<Node*> FindAllTagged(std::string_view tag) {
    return FindNodes([tag](const Node& node) { return node.tag == tag; });
}

std::vector<void*> detail::InstanceList::Get(Inactive inactive) {
    Lifecycle::VisitNewerThan(m_seen, [this](Component& component) {
        if (void* asType = m_cast(component)) m_entries.push_back({component, asType});
    });
    // Entries whose component is gone are dropped before the loop below dereferences them.
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.component; });

    std::vector<void*> found;
    for (const Entry& entry : m_entries) {
        const bool wanted = inactive == Inactive::Include || entry.component->node().IsActiveInHierarchy();
        if (wanted && !entry.component->IsDoomed()) found.push_back(entry.asType);
    }
    return found;
}

} // namespace nd
