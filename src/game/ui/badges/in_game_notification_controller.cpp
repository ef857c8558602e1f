/*
 * Keeps a tree of notification counts for each controller id, cached in memory and saved to a
 * file, and binds the badges of a screen to the nodes. Changes to a node go through ChangeNode or
 * NewNotification, which save the tree and so raise the shared revision. Each controller compares
 * that revision in Update and recounts its views when it has moved, so a change made in one tree
 * also reaches badges that sum it from another.
 */
#include "game/ui/badges/in_game_notification_controller.h"

#include "game/data/save_manager.h"
#include "game/ui/badges/in_game_notification_view.h"
#include "game/ui/badges/notification_controllers.h"

namespace QovGameLogic {
namespace {

std::map<std::string, std::shared_ptr<NotificationRoot>> loadedTrees;
const StartState loadedTreesAtStart{loadedTrees};
/// Rises with each save, which tells every controller to count again.
long revision = 0;
const StartState revisionAtStart{revision};

NotificationControllers LoadRegistry() {
    NotificationControllers registry;
    registry.Load();
    return registry;
}

std::string FileOf(const std::string& controllerId) {
    return controllerId + ".json";
}

} // namespace

NotificationNodePtr InGameNotificationController::NewNotification(const std::string& id,
                                                                  const std::string& controllerId, int count,
                                                                  const std::string& text,
                                                                  const std::string& parentId) {
    const auto tree = LoadNotifications(controllerId);
    const NotificationNodePtr entry = tree->Put(id, count, text, parentId);
    SaveNotifications(tree, controllerId);
    return entry;
}

int InGameNotificationController::GetRootChildCountTotal(const std::string& controllerId) {
    return LoadNotifications(controllerId)->Total();
}

std::shared_ptr<NotificationRoot> InGameNotificationController::LoadNotifications(const std::string& controllerId) {
    // A reference into the map, so the assignment below fills the cache for later callers.
    // Inserting other ids doesn't invalidate it, as std::map keeps its elements in place.
    std::shared_ptr<NotificationRoot>& tree = loadedTrees[controllerId];
    if (tree) return tree;
    // DeleteNotifications finds the files through the registry's list of ids, so a tree is entered
    // there when it is first loaded.
    LoadRegistry().Add(controllerId);
    const auto saved = SaveManager::Load<NotificationRoot>(FileOf(controllerId), NotificationControllers::Folder());
    // A file without a root node, or whose root has the id NoId, counts as absent: a new tree is
    // made and saved at once.
    const bool exists = saved && saved->node && saved->node->id != NotificationRoot::NoId;
    tree = std::make_shared<NotificationRoot>(exists ? *saved : NotificationRoot{controllerId});
    tree->Relink();
    if (!exists) SaveNotifications(tree, controllerId);
    return tree;
}

void InGameNotificationController::SaveNotifications(const std::shared_ptr<NotificationRoot>& root,
                                                     const std::string& controllerId) {
    if (!root)
        return Log::Warn("[In Game Notification System]: You CAN'T save a Controller (ID: " + controllerId +
                         ") with EMPTY ROOT.");
    ++revision;
    SaveManager::Save(*root, FileOf(controllerId), NotificationControllers::Folder());
}

void InGameNotificationController::DeleteNotifications() {
    for (const std::string& controllerId : LoadRegistry().controllerIdList)
        FileManager::Delete(NotificationControllers::Folder() + FileOf(controllerId));
    // Without this, the next load would return the old tree from memory instead of finding its
    // file gone.
    loadedTrees.clear();
}

void InGameNotificationController::SetNotificationCount(std::string_view notificationId, int quantity) {
    ChangeNode(notificationId, [quantity](NotificationNode& entry) { entry.count = quantity; });
}

void InGameNotificationController::AddNotificationCount(std::string_view notificationId, int quantity) {
    ChangeNode(notificationId, [quantity](NotificationNode& entry) { entry.count += quantity; });
}

void InGameNotificationController::SetNotificationText(std::string_view notificationId, const std::string& text) {
    ChangeNode(notificationId, [&text](NotificationNode& entry) { entry.text += text; });
}

void InGameNotificationController::ChangeNode(std::string_view notificationId,
                                              const std::function<void(NotificationNode&)>& change) {
    // An unknown id changes nothing, but the tree is saved and the revision rises all the same.
    if (const NotificationNodePtr entry = FindNode(notificationId)) change(*entry);
    SaveNotifications(root, id);
}

NotificationNodePtr InGameNotificationController::FindNode(std::string_view idToFind) const {
    return root ? root->node->FindChildNode(idToFind) : nullptr;
}

void InGameNotificationController::PopulateNotificationViews() {
    if (!root) ManualLoadNotifications();
    // Drops the views that are gone, so the loop below can use each pointer without a check.
    std::erase_if(notificationViewList, [](const auto& view) { return !view; });
    for (InGameNotificationView* view : notificationViewList) {
        // A view without a node gets one with a count of 0 under its parent's id, which gives
        // RefreshViews something to bind.
        if (!FindNode(view->notificationId)) root->Put(view->notificationId, 0, {}, view->parentId);
        view->Initialize();
    }
    // Comes before the save so that the file holds the new sums.
    RefreshViews();
    SaveNotifications(root, id);
}

void InGameNotificationController::RefreshViews() {
    for (InGameNotificationView* view : notificationViewList) {
        const NotificationNodePtr entry = view ? FindNode(view->notificationId) : nullptr;
        if (!entry) continue;
        // The stored count is overwritten with a sum: of the node's children, or, when the view
        // names a childRootId, of that other controller's whole tree. A menu button can show the
        // total of the screen behind it this way, even while that screen is closed.
        entry->count =
            view->childRootId.empty() ? entry->GetSumChildCounts() : GetRootChildCountTotal(view->childRootId);
        view->data = entry;
    }
}

void InGameNotificationController::Wake() {
    timer = secondsToIdle;
    ManualLoadNotifications();
    // A procedural screen has its tree from here on, but must call PopulateNotificationViews
    // itself once its views exist.
    if (!isProceduralLoad) PopulateNotificationViews();
}

void InGameNotificationController::Update() {
    // Stores the current revision and compares the one held before. With 3 held and two saves
    // since, it sees 5, refreshes once and holds 5, so the next frame does nothing unless another
    // save has come.
    if (std::exchange(m_revisionShown, revision) != revision) RefreshViews();
    timer -= Time::Delta();
    if (timer > 0) return;
    // Starts a full interval again, so with the default the open badges bump about every 10
    // seconds.
    timer = secondsToIdle;
    for (InGameNotificationView* view : notificationViewList) {
        if (view) view->Bump();
    }
}

} // namespace QovGameLogic
