#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Turns a bone a little further after the animator has posed it. The animator must pose the bone every frame, or the
/// correction adds up.
class BoneCorrection : public Component {
public:
    void LateUpdate() override { node().SetEuler(node().Euler() + rotCorrection); }

    /// Degrees about the world's axes.
    Vec3 rotCorrection{0};
};

} // namespace QovGameLogic
