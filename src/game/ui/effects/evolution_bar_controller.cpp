/*
 * Keeps a row of images in step with two counts, the filled points and the available slots. Start
 * sets the whole row without animation. Later changes adjust a count and hand the affected index
 * range to PopIn, which swaps the sprites and animates them.
 */
#include "game/ui/effects/evolution_bar_controller.h"

namespace QovGameLogic {
namespace {

constexpr float PopSeconds = 0.8f;

} // namespace

void EvolutionBarController::Start() {
    for (int index = 0; index < std::ssize(points); ++index) {
        // With 1 of 5 points filled, index 0 is full, 1 to 4 are empty, and any further image is
        // scaled to nothing until AddSlot reaches it.
        points[index]->sprite = index < actual_points ? fill_image : (index < max_points ? empty_image : nullptr);
        if (!points[index]->sprite) points[index]->node().SetLocalScale(0);
    }
}

void EvolutionBarController::AddPoints(int quantity) {
    if (actual_points >= max_points) return;
    // From 4 of 5, adding 3 stops at 5, so only index 4 pops in.
    const int before = std::exchange(actual_points, std::min(actual_points + quantity, max_points));
    PopIn(before, actual_points, fill_image);
}

void EvolutionBarController::RemovePoints(int quantity) {
    const int before = std::exchange(actual_points, std::max(actual_points - quantity, 0));
    PopIn(actual_points, before, empty_image);
}

void EvolutionBarController::AddSlot(int quantity) {
    if (max_points >= std::ssize(node().Children())) return;
    max_points += quantity;
    PopIn(max_points - quantity, max_points, empty_image);
}

void EvolutionBarController::PopIn(int first, int end, const SpritePtr& sprite) {
    for (int index = std::max(first, 0); index < end && index < std::ssize(points); ++index) {
        points[index]->sprite = sprite;
        points[index]->node().SetLocalScale(0);
        Tween::Scale(points[index]->node(), {point_scale_x, point_scale_y, 1}, PopSeconds).With(Ease::OutElastic);
    }
}

} // namespace QovGameLogic
