/*
 * Shows one pop-up at a time and runs the stored callback after its button has closed it.
 */
#include "game/app/news/new_version_controller.h"

#include "game/kit/kit.h"

namespace QovGameLogic {
namespace {

Node& BuildPopup() {
    const WakeBarrier barrier;
    Node& popup = Node::Create("Apple_popup");
    AddCanvas(popup, kit::Order::Overlay);
    const auto modal = kit::Modal(popup, {.title = "NewVersionTitle"});
    kit::Logo(modal.body, Place::Size(500, 204));
    kit::Body(modal.body, {.key = "NewVersionText"});
    kit::Button(modal.actions,
                {.name = "NewVersionButton", .key = "NewVersionButton", .onClick = NewVersionController::Quick});
    return popup;
}

} // namespace

void NewVersionController::Show(Action callback) {
    m_callback = std::move(callback);
    // A second Show while the pop-up stands replaces the callback and keeps the pop-up.
    if (!m_popup) m_popup = BuildPopup();
}

void NewVersionController::Quick() {
    // Both members are emptied before the callback runs, so it can call Show again and get a new
    // pop-up.
    if (m_popup) std::exchange(m_popup, nullptr)->Destroy();
    if (const Action callback = std::exchange(m_callback, nullptr)) callback();
}

} // namespace QovGameLogic
