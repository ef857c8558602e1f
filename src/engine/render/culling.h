#pragma once

#include "engine/render/view.h"

namespace nd {

/// False only when no part of the item can fall inside the picture of `worldToClip`. `growth` is how far, in the
/// mesh's units, a shader may push its vertices out.
[[nodiscard]] bool MayBeSeen(const DrawItem& item, const Mat4& worldToClip, float growth = 0);

} // namespace nd
