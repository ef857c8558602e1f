#pragma once

#include <optional>

#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace nd {

/// A component that cameras draw while it is enabled and its node is active.
class Drawable : public Component {
public:
    /// Nothing when there is nothing to show. Needs no GL.
    virtual std::optional<DrawItem> Describe(const View& view) = 0;

    MaterialPtr material;
    /// See-through things draw by rising order, and far to near within one order.
    int sortingOrder = 0;
};

} // namespace nd
