#pragma once

#include "game/ui/badges/notification_node.h"

namespace nd {
class Animator;
class Text;
} // namespace nd

namespace QovGameLogic {

/// The badge at the top right of a button or card: "!" for one new thing, a number for several.
class InGameNotificationView : public Component {
public:
    void Initialize();
    /// A badge that belongs to no tree and stays until RemoveInstant.
    void Instant();
    void RemoveInstant();
    void Bump();
    void UpdateOpenStatus(bool open);

    void OnEnable() override;
    void Update() override;

    std::string notificationId;
    /// Under which the node is made when it is missing.
    std::string parentId;
    /// When set, the badge shows the total of that screen's tree.
    std::string childRootId;
    /// Shows the node's text in place of its count.
    bool useText = false;
    Vec3 scale{1};

    NotificationNodePtr data;
    bool isOpen = false;
    bool isInstant = false;

private:
    Ref<Animator> notificationVisual;
    Ref<Text> notificationCountText;
};

} // namespace QovGameLogic
