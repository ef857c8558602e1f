#pragma once

#include "game/prelude.h"

#include "game/tricks/data/movement_types.h"
#include "game/tricks/data/trick_types.h"

namespace QovGameLogic {

struct MovementData;
using MovementPtr = std::shared_ptr<MovementData>;

/// What a movement scores at one card level.
struct MovementLevelPoint {
    int level = 0;
    int points = 0;
    ND_FIELDS(level, points)
};

/// One step of a trick: one touch, balance or swipe.
struct MovementData {
    /// The animator state that plays it, and the name of the point where it meets the ball.
    std::string animationName;
    std::string name;
    MovementType type = MovementType::Juggle;
    BodyPartName bodyPart = BodyPartName::Head;
    MovementSide movementSide = MovementSide::Left;
    float baseValue = 0;
    /// Entry N is that of level N, from 0.
    std::vector<MovementLevelPoint> rewardPointList;
    /// How high the ball is kicked towards this movement, in ball sizes.
    int heightInfluence = 0;
    /// Seconds.
    float movementDuration = 0;
    /// The size of the mark that shows where the ball will be played.
    float feedbackScale = 0;

    // Balancing by dragging.
    float equilibrium = 0;
    float perturbation = 0;
    int sliderSize = 0;
    float initialStallTimer = 0;
    float secondaryStallTimer = 0;

    // The stall bar. Times are seconds, zones percentages of the bar's width.
    float routeDuration = 2.5f;
    float roundDecrement = 0.5f;
    float minorMissThresholdArea = 50;
    float majorMissThresholdArea = 330;
    float perfectThresholdArea = 71.4f;
    float excelenteThresholdArea = 100;
    float ballAccelerationCurveModifier = 1;
    float inclinationAngle = 25;
    int steps = 3;

    /// Hundredths of a second that the hint takes for each segment of a swipe.
    float hintTime = 0;
    /// The grid points that the finger must pass, in order.
    std::vector<int> swipeDirection;

    int id = 0;
    std::string fileName;
    std::string filePath;

    ND_FIELDS(animationName, name, type, bodyPart, movementSide, baseValue, rewardPointList, heightInfluence,
              movementDuration, feedbackScale, equilibrium, perturbation, sliderSize, initialStallTimer,
              secondaryStallTimer, routeDuration, roundDecrement, minorMissThresholdArea, majorMissThresholdArea,
              perfectThresholdArea, excelenteThresholdArea, ballAccelerationCurveModifier, inclinationAngle, steps,
              hintTime, swipeDirection, id, fileName, filePath)

    // For the designers' tools. Paths are relative to TrickData::trickPath.
    /// A missing file leaves a null entry.
    static std::vector<MovementPtr> LoadMovementList(const std::vector<std::string>& paths);
    static MovementPtr LoadMovementWithFilePath(const std::string& path);
    bool Save() const;
    /// A new movement of the same animation, with the starting values of its type.
    static MovementPtr AddMovementCopyToTrick(const MovementData& original);
    /// Takes the movement out of its trick's list. False when there is none at that place. The trick's file changes
    /// when the trick is saved.
    static bool DeleteMovement(std::vector<MovementPtr>& movements, std::size_t position);
};

} // namespace QovGameLogic
