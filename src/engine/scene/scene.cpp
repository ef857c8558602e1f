#include "engine/scene/scene.h"

#include "engine/scene/node.h"

namespace nd {
namespace {

/// Outlives every run: only the order of the scenes counts, and it never starts again from 0.
constinit long scenesMade = 0;

} // namespace

Scene::Scene(std::string name) : m_name{std::move(name)}, m_loadOrder{++scenesMade} {}

Scene::~Scene() {
    // What is left of a scene that goes before its nodes, such as one that a test builds by hand, is in no scene.
    for (Node* root : m_roots) root->m_sceneOfRoot = nullptr;
}

Node& Scene::AddRoot(std::string name) {
    Node& root = *new Node{std::move(name)};
    root.Link(nullptr, this);
    return root;
}

void Scene::Adopt(Node& node) {
    if (node.IsDestroyed()) return;
    node.SetParent(nullptr, Keeping::World);
    node.Unlink();
    node.Link(nullptr, this);
}

} // namespace nd
