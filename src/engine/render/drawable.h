#pragma once

#include <optional>

#include "engine/render/view.h"
#include "engine/scene/node.h"

namespace nd {

/// A component that cameras draw while it is enabled and its node is active.
class Drawable : public Component {
public:
    /// Nothing when there is nothing to show. Needs no GL.
    virtual std::optional<DrawItem> ItemFor(const View& view) = 0;

    MaterialPtr material;
    /// See-through things draw by rising order, and far to near within one order. Give a backdrop a low order: its
    /// opaque parts then draw last, which spares the pixels that are hidden.
    int sortingOrder = 0;
};

} // namespace nd
