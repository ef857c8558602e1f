#pragma once

#include "game/ui/badges/notification_node.h"

namespace QovGameLogic {

class InGameNotificationView;

/// Keeps the badges of one screen in step with that screen's saved tree.
class InGameNotificationController : public Component {
public:
    /// Creates or updates a node in any screen's tree, open or not, and saves that tree.
    static NotificationNodePtr NewNotification(const std::string& id, const std::string& controllerId, int count,
                                               const std::string& text = {}, const std::string& parentId = {});
    [[nodiscard]] static int GetRootChildCountTotal(const std::string& controllerId);
    /// A tree is read from its file once, and then shared by all who ask for it.
    static std::shared_ptr<NotificationRoot> LoadNotifications(const std::string& controllerId);
    static void SaveNotifications(const std::shared_ptr<NotificationRoot>& root, const std::string& controllerId);
    static void DeleteNotifications();

    /// The node stays, with a count of 0.
    void RemoveNotification(std::string_view notificationId) { SetNotificationCount(notificationId, 0); }
    void SetNotificationCount(std::string_view notificationId, int quantity);
    void AddNotificationCount(std::string_view notificationId, int quantity);
    /// Appends to the node's text.
    void SetNotificationText(std::string_view notificationId, const std::string& text);
    [[nodiscard]] NotificationNodePtr FindNode(std::string_view idToFind) const;

    void ManualLoadNotifications() { root = LoadNotifications(id); }
    /// Binds each view to its node, making the nodes that are missing.
    void PopulateNotificationViews();
    void RefreshViews();

    void Wake() override;
    void Update() override;

    std::string id;
    /// The screen loads the tree and binds its views itself.
    bool isProceduralLoad = false;
    std::vector<Ref<InGameNotificationView>> notificationViewList;
    float secondsToIdle = 10;
    std::shared_ptr<NotificationRoot> root;

private:
    void ChangeNode(std::string_view notificationId, const std::function<void(NotificationNode&)>& change);

    float timer = 0;
    long m_revisionShown = 0;
};

} // namespace QovGameLogic
