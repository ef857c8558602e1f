/*
 * Turns one finger's stroke into loops. A tap fixes the circle's centre and swaps the hint for the
 * circle, every later frame runs the finger's path through the crossing test, and lifting the
 * finger swaps the two back.
 */
#include "game/modes/mini_games/skill/mini_game_shapes_input_behaviour.h"

#include "engine/input/input.h"
#include "game/match/input/input_controller.h"
#include "game/modes/mini_games/skill/mini_game_shapes_controller.h"

namespace QovGameLogic {

void MiniGameShapesInputBehaviour::Update() {
    if (InputController::TapBegan()) BeginStroke();
    if (m_detectFirstInput) return;
    // The back key can pause the match under a finger that is down, and no time passes then.
    if (Time::Scale() == 0) return EndStroke();
    // The path is followed before the release is looked at, so a loop that closes in the stroke's
    // last frame still counts.
    for (const Vec2 finger : Input::PointerPath()) Follow(finger);
    if (!Input::PointerHeld() || Input::PointerReleased()) EndStroke();
}

void MiniGameShapesInputBehaviour::BeginStroke() {
    m_detectFirstInput = false;
    m_initialPos = Input::PressPosition();
    arrows->SetActive(false);
    movementHelpers->SetPosition({m_initialPos, 0});
    movementHelpers->SetActive(true);
}

void MiniGameShapesInputBehaviour::Follow(Vec2 finger) {
    const bool outside = glm::distance(finger, m_initialPos) > MIN_RADIO;
    // The old flag is read as the new one is stored, so only a step from outside to inside scores:
    // distances of 90, 120 and 95 make one loop, at the 95.
    if (std::exchange(m_alreadValidate, outside) && !outside) controller->ProcessRightINput();
}

void MiniGameShapesInputBehaviour::EndStroke() {
    m_detectFirstInput = true;
    m_alreadValidate = false;
    movementHelpers->SetActive(false);
    arrows->SetActive(true);
}

} // namespace QovGameLogic
