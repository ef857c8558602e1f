#pragma once

#include "engine/core/not_copied.h"

namespace nd {

/// The graphics card's copy of a mesh or texture. It is empty until the first draw, and a copied owner starts
/// without one.
struct GpuCopy {
    NotCopied<void> object;
    /// The owner has changed since the copy was made. An empty copy is made afresh whatever this says.
    bool stale = true;
};

} // namespace nd
