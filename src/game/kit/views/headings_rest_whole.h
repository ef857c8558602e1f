#pragma once

#include "game/prelude.h"

namespace QovGameLogic::kit {

/// Lets a vertical list that has come to rest with one of its headings cut by its top edge slide on, briefly, until
/// that heading shows whole: a heading half cut there reads as hidden under what stands above the list, as the status
/// bar does over the store. Goes on the list's ScrollView node; a drag takes over at once.
class HeadingsRestWhole : public Component {
public:
    void LateUpdate() override;

    /// Nodes of the list's content, each a heading's whole band.
    std::vector<Ref<Node>> headings;

private:
    /// How far the view must move up for the heading cut by its top to show whole; 0 when none is cut.
    [[nodiscard]] float Shortfall() const;
};

} // namespace QovGameLogic::kit
