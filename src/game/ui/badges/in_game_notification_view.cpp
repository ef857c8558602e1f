/*
 * Draws one badge and opens, closes or bumps it to follow the node that the controller put in
 * data. Initialize builds the visual, and Update then copies the node's text or count into it each
 * frame. Instant shows a fixed mark instead and needs no node.
 */
#include "game/ui/badges/in_game_notification_view.h"

#include "engine/animation/animator.h"
#include "engine/animation/keyed_clip.h"
#include "game/kit/kit.h"

namespace QovGameLogic {
namespace {

constexpr float OpenSeconds = 0.24f, CloseSeconds = 0.15f, BumpSeconds = 0.5f;

Animator& BuildVisual(Node& parent, Vec3 scale) {
    const WakeBarrier barrier;
    Node& badge = kit::Floating(kit::Badge(parent, {.name = "InGameNotificationVisual"}).node());
    // Starts at nothing, so a new badge stays unseen until "Open" plays.
    badge.SetLocalScale(0);
    Animator& animator = badge.Add<Animator>();
    animator.unscaledTime = true;
    animator.AddKeyed("Closed", 0).Scale(badge, {{0, Vec3{0}}});
    animator.AddKeyed("Open", OpenSeconds).Scale(badge, {{0, Vec3{0}}, {OpenSeconds, scale, Ease::OutBack}});
    animator.AddKeyed("Close", CloseSeconds).Scale(badge, {{0, scale}, {CloseSeconds, Vec3{0}}});
    // Grows to 1.35 times the scale in the first third, about 0.17 s, and settles back by 0.5 s.
    animator.AddKeyed("Bump", BumpSeconds)
        .Scale(badge, {{0, scale}, {BumpSeconds / 3, scale * 1.35f}, {BumpSeconds, scale, Ease::OutBack}});
    return animator;
}

} // namespace

void InGameNotificationView::Initialize() {
    // A visual already marked for destruction doesn't count, so a new one can be built in the same
    // frame as RemoveInstant.
    if (notificationVisual && !notificationVisual->IsDoomed()) return;
    notificationVisual = BuildVisual(node(), scale);
    notificationCountText = notificationVisual->node().Get<Text>();
    isOpen = false;
}

void InGameNotificationView::Instant() {
    isInstant = true;
    Initialize();
    notificationCountText->SetText("!");
    UpdateOpenStatus(true);
}

void InGameNotificationView::RemoveInstant() {
    if (notificationVisual) notificationVisual->node().Destroy();
}

void InGameNotificationView::Bump() {
    if (isOpen && notificationVisual) notificationVisual->Play("Bump");
}

void InGameNotificationView::UpdateOpenStatus(bool open) {
    // Plays on a change of state alone. Update calls this each frame, and without the comparison
    // the animation would keep restarting.
    if (notificationVisual && std::exchange(isOpen, open) != open) notificationVisual->Play(open ? "Open" : "Close");
}

void InGameNotificationView::OnEnable() {
    // Hiding the screen put the animator back in its first state.
    if (isOpen && notificationVisual) notificationVisual->Play("Open");
}

void InGameNotificationView::Update() {
    // After Instant the node is ignored, or a count of 0 would close the badge again.
    if (!notificationVisual || !data || isInstant) return;
    if (useText) {
        notificationCountText->SetText(data->oldText = data->text);
        return;
    }
    // A count of 1 shows "!" and 3 shows "3". At 0 the old text is left, so the badge doesn't
    // change its text while it shrinks.
    if (data->count > 0) notificationCountText->SetText(data->count == 1 ? "!" : ToText(data->count));
    UpdateOpenStatus(data->count > 0);
    data->oldCount = data->count;
}

} // namespace QovGameLogic
