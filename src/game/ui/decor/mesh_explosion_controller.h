#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Breaks its node's mesh into flying triangles. Meant for meshes with few of them.
class MeshExplosionController : public Component {
public:
    Routine SplitMesh(bool destroy);
};

} // namespace QovGameLogic
