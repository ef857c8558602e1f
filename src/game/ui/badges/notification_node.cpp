/*
 * Builds and totals a tree of counted nodes that is at the same time a flat list. Put links a new
 * node to its parent and also to the root, so Total needs only the root's own list, while
 * GetSumChildCounts descends and overwrites counts on its way. After loading, Relink rebuilds the
 * links between nodes from their parent ids.
 */
#include "game/ui/badges/notification_node.h"

namespace QovGameLogic {

NotificationNodePtr NotificationNode::FindChildNode(std::string_view idToFind) const {
    for (const NotificationNodePtr& child : childList) {
        if (auto found = child->id == idToFind ? child : child->FindChildNode(idToFind)) return found;
    }
    return nullptr;
}

int NotificationNode::GetSumChildCounts() {
    if (childList.empty()) return count;
    count = 0;
    for (const NotificationNodePtr& child : childList) count += child->GetSumChildCounts();
    return count;
}

NotificationRoot::NotificationRoot(std::string id)
    : node{std::make_shared<NotificationNode>(NotificationNode{.id = std::move(id), .isRoot = true})} {}

NotificationNodePtr NotificationRoot::Put(const std::string& id, int count, const std::string& text,
                                          const std::string& parentId) {
    NotificationNodePtr entry = node->FindChildNode(id);
    if (!entry) {
        // A node that names itself as its parent goes under the root, since it cannot be found
        // before it exists.
        const bool underRoot = parentId.empty() || parentId == node->id || parentId == id;
        NotificationNodePtr parent = underRoot ? node : node->FindChildNode(parentId);
        // The missing parent is put with no parent of its own, so it lands under the root and this
        // recursion stops after one level.
        if (!parent) parent = Put(parentId, count, {}, {});
        entry =
            std::make_shared<NotificationNode>(NotificationNode{.id = id, .parentId = parent->id, .rootId = node->id});
        parent->childList.push_back(entry);
        if (parent != node) node->childList.push_back(entry);
    }
    entry->count = count;
    entry->text = text;
    return entry;
}

int NotificationRoot::Total() const {
    int total = 0;
    // A node with children adds 0, because its children are in this list too: A holding B = 2 and
    // C = 3 gives 0 + 2 + 3 = 5.
    for (const NotificationNodePtr& child : node->childList) total += child->childList.empty() ? child->count : 0;
    return total;
}

void NotificationRoot::Relink() {
    std::erase(node->childList, nullptr);
    // Parents are listed before their children, so linking only backward cannot close a loop.
    std::map<std::string, NotificationNodePtr> earlier;
    for (const NotificationNodePtr& child : node->childList) {
        // The loaded copies go first; later entries then link themselves in as the listed records.
        child->childList.clear();
        if (const auto parent = earlier.find(child->parentId); parent != earlier.end())
            parent->second->childList.push_back(child);
        earlier.emplace(child->id, child);
    }
}

} // namespace QovGameLogic
