/*
 * Cuts the stall bar into zones given as percentages of its width, then grades a ball's position
 * against them.
 */
#include "game/match/rules/stall_zones.h"

namespace QovGameLogic {

StallZones StallZones::For(const MovementData& movement, float barWidth) {
    const float end = barWidth / 2;
    const auto before = [barWidth](float edge, float percent) {
        return StallZone{edge - barWidth * percent / 100, edge};
    };
    StallZones zones;
    // Zones stack back from the low end: width 860 with shares 10, 40 and 20 starts them at 344, 0
    // and -172.
    zones.minorMiss = before(end, movement.minorMissThresholdArea);
    zones.excelent = before(zones.minorMiss.from, movement.excelenteThresholdArea);
    zones.perfect = before(zones.excelent.from, movement.perfectThresholdArea);
    zones.majorMiss = {-end, -end + barWidth * movement.majorMissThresholdArea / 100};
    return zones;
}

BallHitRange StallZones::GradeAt(float position) const {
    // Tested before majorMiss, so these two zones win where a wide one overlaps them.
    if (excelent.Holds(position)) return BallHitRange::Excelent;
    if (perfect.Holds(position)) return BallHitRange::Perfect;
    return DropsAt(position) || majorMiss.Holds(position) ? BallHitRange::OutOfRange : BallHitRange::Good;
}

} // namespace QovGameLogic
