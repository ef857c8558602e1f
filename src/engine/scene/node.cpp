/*
 * Builds and changes the tree of nodes: creation, parenting, sibling order, look-ups by name and
 * the attaching of components. Link and Unlink are the pair that puts a node into its parent's
 * children or its scene's roots and takes it out again. Changes of activity or parent are passed
 * to Lifecycle, which makes the component calls, and Destroy merely queues the node there.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace nd {

Node::Node(std::string nodeName) : name{std::move(nodeName)} {}
Node::~Node() = default;

Node& Node::Create(std::string name) {
    return Scenes::Active().AddRoot(std::move(name));
}

Node& Node::CreatePersistent(std::string name) {
    return Scenes::Persistent().AddRoot(std::move(name));
}

Node& Node::AddChild(std::string childName) {
    if (IsDestroyed()) throw std::logic_error{"a child was added to the destroyed node " + name};
    Node& child = *new Node{std::move(childName)};
    child.layer = layer;
    // Copied directly, with no RefreshTree, as a new child has no components to tell.
    child.m_activeInHierarchy = m_activeInHierarchy;
    child.Link(this, nullptr);
    return child;
}

Node& Node::AddChild(std::string childName, const Placement& placement) {
    Node& child = AddChild(std::move(childName));
    child.m_placement = placement;
    return child;
}

void Node::Destroy() {
    Lifecycle::Doom(*this);
}

void Node::DestroyAfter(float seconds) {
    Lifecycle::DoomAfter(*this, seconds);
}

void Node::DestroyChildren() {
    // Destroy only dooms, so the list does not change under the loop.
    for (Node* child : m_children) child->Destroy();
}

bool Node::IsDoomed() const {
    return m_doomed || (m_parent && m_parent->IsDoomed());
}

void Node::MakePersistent() {
    if (IsDestroyed()) return;
    // Done first, while the old parent is known, to keep the world placement; for a node that is
    // already a root it does nothing.
    SetParent(nullptr, Keeping::World);
    Unlink();
    Link(nullptr, &Scenes::Persistent());
}

void Node::SetActive(bool active) {
    if (IsDestroyed() || m_active == active) return;
    m_active = active;
    Lifecycle::RefreshTree(*this);
}

Scene* Node::GetScene() const {
    return m_parent ? m_parent->GetScene() : m_sceneOfRoot;
}

Node* Node::FindChild(std::string_view path) const {
    // For Panel/Title the slash is at 5: a child named Panel is sought and Title is passed on to
    // it. Without a slash, substr takes the whole path.
    const std::size_t slash = path.find('/');
    for (Node* child : m_children) {
        if (child->m_doomed || child->name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view wanted) const {
    for (Node* child : m_children) {
        if (child->m_doomed) continue;
        if (Node* found = child->name == wanted ? child : child->FindDescendant(wanted)) return found;
    }
    return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

void Node::SetParent(Node* parent, Keeping keeping) {
    if (IsDestroyed() || parent == m_parent) return;
    if (parent && (parent->IsDestroyed() || parent->IsInside(*this))) {
        throw std::logic_error{parent->Describe() + " cannot be the parent of " + Describe()};
    }
    // These values are read before Unlink, which clears the parent and the scene that they depend
    // on.
    const Mat4 world = WorldMatrix();
    const Quat rotation = Rotation();
    const Vec2 size = Size();
    Scene* const scene = GetScene();
    Unlink();
    Link(parent, scene);
    if (keeping == Keeping::World) {
        const Mat4 frame = parent ? parent->WorldMatrix() : Mat4{1};
        for (int axis = 0; axis < 3; ++axis) {
            const float stretch = glm::length(frame[axis]);
            // A world length of 6 under a parent's 2 gives a scale of 3. Where the parent's axis
            // has no length the old scale stays, which avoids a division by 0.
            if (stretch > 0) m_scale[axis] = glm::length(world[axis]) / stretch;
        }
        if (HasRect()) SetSize(size);
        SetRotation(rotation);
        SetPosition(Vec3{world[3]});
    }
    Lifecycle::RefreshTree(*this);
}

int Node::SiblingIndex() const {
    const std::vector<Node*>* siblings = Siblings();
    return siblings ? static_cast<int>(std::find(siblings->begin(), siblings->end(), this) - siblings->begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    std::vector<Node*>* siblings = Siblings();
    if (!siblings) return;
    std::erase(*siblings, this);
    // Clamped after the erase: in a list of three, MoveToLast passes 3, two others remain, and the
    // node goes in at 2, the end.
    siblings->insert(siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size())), this);
}

void Node::MoveToLast() {
    if (const std::vector<Node*>* siblings = Siblings()) SetSiblingIndex(static_cast<int>(siblings->size()));
}

void Node::SetLayerRecursively(int newLayer) {
    layer = newLayer;
    for (Node* child : m_children) child->SetLayerRecursively(newLayer);
}

std::string Node::Describe() const {
    return m_parent ? m_parent->Describe() + "/" + name : name;
}

void Node::Attach(Component& component, unsigned phases) {
    // Held before the check, so that the component has an owner when the throw leaves.
    const Hold<Component> held{&component};
    if (IsDestroyed()) throw std::logic_error{"a component was added to the destroyed node " + name};
    component.m_node = this;
    component.m_phases = phases;
    m_components.push_back(&component);
    // Last, because Admit may wake the component at once, and Refresh reads its node to decide
    // that.
    Lifecycle::Admit(component);
}

void Node::Link(Node* parent, Scene* scene) {
    m_parent = parent;
    m_sceneOfRoot = parent ? nullptr : scene;
    // Siblings picks the list from the two fields above, so they are set first; either the parent
    // or the scene must be non-null.
    Siblings()->push_back(this);
    Invalidate();
}

void Node::Unlink() {
    if (std::vector<Node*>* siblings = Siblings()) std::erase(*siblings, this);
    m_parent = nullptr;
    m_sceneOfRoot = nullptr;
}

std::vector<Node*>* Node::Siblings() const {
    if (m_parent) return &m_parent->m_children;
    return m_sceneOfRoot ? &m_sceneOfRoot->m_roots : nullptr;
}

std::vector<Component*> Node::ComponentsInChildren(Inactive inactive) const {
    std::vector<Component*> found;
    CollectComponents(inactive, found);
    return found;
}

void Node::CollectComponents(Inactive inactive, std::vector<Component*>& found) const {
    // The starting node's components are taken whatever its state; the filter below applies to the
    // children.
    found.insert(found.end(), m_components.begin(), m_components.end());
    for (const Node* child : m_children) {
        if (!child->m_doomed && (child->m_active || inactive == Inactive::Include))
            child->CollectComponents(inactive, found);
    }
}

WakeBarrier::WakeBarrier() {
    Lifecycle::RaiseBarrier();
}

WakeBarrier::~WakeBarrier() {
    Lifecycle::LowerBarrier();
}

} // namespace nd
