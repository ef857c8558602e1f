/*
 * Gives a node tree a camera of its own, and finds a node's stage by climbing to the root, which
 * is where `Create` puts the component.
 */
#include "engine/render/stage.h"

namespace nd {

Stage& Stage::Create(Node& root) {
    auto& stage = root.Add<Stage>();
    stage.camera = root.AddChild("Stage Camera").Add<Camera>();
    stage.camera->background = Color::Clear();
    stage.camera->node().SetLocalPosition({0, 0, -3});
    return stage;
}

Stage* Stage::Of(const Node& node) {
    const Node* root = &node;
    while (root->Parent()) root = root->Parent();
    return root->Get<Stage>();
}

} // namespace nd
