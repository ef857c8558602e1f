#pragma once

#include "game/prelude.h"

namespace nd {
class Painter;
} // namespace nd

namespace QovGameLogic {

/// An overlay for a drawn stroke: the stroke in red, and faint spokes from its centre to each point. Once `done` is
/// set it also prints the centre, the smallest and largest distance from it, and the angle that the stroke turns.
/// Points are screen points; nothing in the game adds any, so it draws nothing unless a developer does.
class lines : public Component {
public:
    static inline Color lineColor{1, 0, 0, 0.88f};
    static inline const StartState lineColorAtStart{lineColor};
    static inline Color lineColorLight{1, 0, 0, 0.28f};
    static inline const StartState lineColorLightAtStart{lineColorLight};
    static inline bool done = false;
    static inline const StartState doneAtStart{done};
    static inline Vec2 vCenter{0};
    static inline const StartState vCenterAtStart{vCenter};
    /// The smallest and the largest distance of a point from the centre.
    static inline Vec2 vRadius{0};
    static inline const StartState vRadiusAtStart{vRadius};
    static inline float fAngle = 0;
    static inline const StartState fAngleAtStart{fAngle};

    void Start() override { lineList.clear(); }
    void Paint(Painter& painter, Vec2 size);
    void ComputeStats();

    std::vector<Vec2> lineList;
};

} // namespace QovGameLogic
