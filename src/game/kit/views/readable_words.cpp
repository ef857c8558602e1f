#include "game/kit/views/readable_words.h"

#include "engine/ui/group.h"
#include "engine/ui/text.h"

namespace QovGameLogic::kit {
namespace {

/// Over this many points above the smallest readable size the words come back in full.
constexpr float FadeBand = 6;

float HeightScale(const Node& node) {
    const float own = node.Size().y;
    return own > 0 ? node.WorldBounds().Size().y / own : 1;
}

} // namespace

float ShownScale(const Node& node) {
    const Node* root = &node;
    while (root->Parent()) root = root->Parent();
    const float screen = HeightScale(*root);
    return screen > 0 ? HeightScale(node) / screen : 1;
}

void ReadableWords::LateUpdate() {
    for (Text* text : node().GetAllInChildren<Text>()) {
        const float shown = text->Fitted().size * ShownScale(text->node());
        text->node().GetOrAdd<Group>().alpha = std::clamp((shown - SmallestReadable) / FadeBand, 0.0f, 1.0f);
    }
}

} // namespace QovGameLogic::kit
