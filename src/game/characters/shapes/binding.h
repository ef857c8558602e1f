#pragma once

#include "game/prelude.h"

#include "game/characters/skeleton.h"

#include <functional>

// How points of the figure at rest follow the bones. Skin and every layer of clothing over it share these rules, which
// is what keeps the one from poking through the other. Limbs are modelled on the right and mirrored.
namespace QovGameLogic::shapes {

/// A point that follows `first`, and `second` by the given share.
struct Binding {
    Bone first = Bone::Head;
    Bone second = Bone::Head;
    float share = 0;
};

using Binder = std::function<Binding(Vec3 rest)>;

Binder Rigid(Bone bone);
Binding BindTrunk(Vec3 rest);
Binding BindNeck(Vec3 rest);
Binding BindArm(Vec3 rest);
Binding BindFinger(Vec3 rest);
Binding BindLeg(Vec3 rest);
Binding BindFoot(Vec3 rest);

} // namespace QovGameLogic::shapes
