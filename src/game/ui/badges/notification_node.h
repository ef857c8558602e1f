#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

struct NotificationNode;
using NotificationNodePtr = std::shared_ptr<NotificationNode>;

/// What one badge counts. Every node of a tree is also listed directly under the root.
struct NotificationNode {
    std::string id;
    int oldCount = 0;
    int count = 0;
    std::string oldText;
    std::string text;
    std::string parentId;
    std::string rootId;
    std::vector<NotificationNodePtr> childList;
    bool isRoot = false;
    ND_FIELDS(id, oldCount, count, oldText, text, parentId, rootId, childList, isRoot)

    /// Depth first.
    [[nodiscard]] NotificationNodePtr FindChildNode(std::string_view idToFind) const;
    /// A leaf's own count. Any other node takes the sum of its children as its count.
    int GetSumChildCounts();
};

/// The badges of one screen, as they are saved.
struct NotificationRoot {
    /// The id of a tree that was never saved.
    static constexpr const char* NoId = "ROOT";

    explicit NotificationRoot(std::string id = NoId);

    /// Creates the node, and its parent if need be, or else only sets its count and text.
    NotificationNodePtr Put(const std::string& id, int count, const std::string& text, const std::string& parentId);
    /// Each leaf counts once, although a deeper one is listed twice.
    [[nodiscard]] int Total() const;
    /// A file holds two copies of a deeper node. This makes them one record again, and drops what is not a node.
    void Relink();

    NotificationNodePtr node;
    bool hasChilds = false;
    ND_FIELDS(node, hasChilds)
};

} // namespace QovGameLogic
