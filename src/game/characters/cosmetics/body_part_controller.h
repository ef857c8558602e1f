#pragma once

#include "game/prelude.h"

#include "game/data/actor_list.h"

namespace QovGameLogic {

/// Where the ball meets the figure in one movement, relative to the figure's root.
struct BodyPartPosData {
    std::string Movment;
    Vec3 Pos{0};
    Vec3 Rotation{0};
};

struct BodyPartData {
    ActorList Actor = ActorList::Default;
    std::vector<BodyPartPosData> BodyPartPosDatas;
};

/// Holds a figure's pivots: empty nodes, named after the movements, that the match aims the ball at.
class BodyPartController : public Component {
public:
    static constexpr const char* PivotTag = "BonePivot";

    /// Adds the holder "BodyParts" below `parent`.
    static BodyPartController& InstantiateBodyPart(Node& parent);
    void InstantiateBodyParts(ActorList actor) { InstantiateBodyParts(actor, node()); }
    static void InstantiateBodyParts(ActorList actor, Node& parent);
    /// All stars share one skeleton and its clips, so each gets the default set.
    static const BodyPartData& GetBodyParts(ActorList actor);
};

} // namespace QovGameLogic
