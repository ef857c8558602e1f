/*
 * Fades a node through its Group's alpha, starting from the value found at the tween's first step.
 */
#include "engine/ui/group.h"

namespace nd {

Tween Fade(Node& node, float alpha, float seconds) {
    const Ref<Group> group = node.GetOrAdd<Group>();
    return Tween::Ratio(&node, seconds, [group, alpha, start = std::optional<float>{}](float ratio) mutable {
        // The group may go while its node lives on.
        if (!group) return;
        if (!start) start = group->alpha;
        group->alpha = Lerp(*start, alpha, ratio);
    });
}

} // namespace nd
