#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/placement.h"

namespace nd {

class Scene;

enum class Inactive { Skip, Include };
/// Which of a node's placements stays when it gets another parent.
enum class Keeping { Local, World };

/// A named place in a scene's tree, with a transform, components and children. A UI node also has a rectangle; on
/// a screen canvas its world position is its screen point.
class Node final : public Object {
public:
    /// A root of the active scene.
    static Node& Create(std::string name);
    /// A root that survives scene changes.
    static Node& CreatePersistent(std::string name);
    Node& AddChild(std::string childName);
    Node& AddChild(std::string childName, const Placement& placement);

    /// At the end of the frame, with its children. From now on look-ups, layouts and touches pass it over.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    [[nodiscard]] bool IsDoomed() const;
    /// Makes it a root that survives scene changes.
    void MakePersistent();

    void SetActive(bool active);
    [[nodiscard]] bool IsActive() const { return m_active; }
    [[nodiscard]] bool IsActiveInHierarchy() const { return m_activeInHierarchy; }

    // The tree. Later children draw over earlier ones.
    [[nodiscard]] Node* Parent() const { return m_parent; }
    [[nodiscard]] Scene* GetScene() const;
    /// The list itself: copy it before a loop that adds or moves children.
    [[nodiscard]] const std::vector<Node*>& Children() const { return m_children; }
    [[nodiscard]] Node& Child(std::size_t index) const { return *m_children.at(index); }
    /// A direct child, or a path such as "Panel/Title". Sees inactive nodes.
    [[nodiscard]] Node* FindChild(std::string_view path) const;
    /// At any depth. Sees inactive nodes.
    [[nodiscard]] Node* FindDescendant(std::string_view wanted) const;
    /// Also true of the node itself.
    [[nodiscard]] bool IsInside(const Node& ancestor) const;
    /// Null makes it a root of the scene that it is in.
    void SetParent(Node* parent, Keeping keeping = Keeping::Local);
    [[nodiscard]] int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast();
    void SetLayerRecursively(int newLayer);

    // Components. A look-up matches subclasses and interfaces too.
    /// On an active node the component wakes inside this call, unless a scene is being built or a WakeBarrier stands.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        T* const component = new T(std::forward<Arguments>(arguments)...);
        Attach(*component, detail::PhasesOf<T>());
        return *component;
    }
    template <class T>
    [[nodiscard]] T* Get() const {
        for (Component* component : m_components) {
            if (T* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* const existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    /// On this node or the nearest ancestor that has one.
    template <class T>
    [[nodiscard]] T* GetInParents() const {
        T* const own = Get<T>();
        return own || !m_parent ? own : m_parent->GetInParents<T>();
    }
    /// On this node and below it, in tree order.
    template <class T>
    [[nodiscard]] std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> matches;
        for (Component* component : ComponentsInChildren(inactive)) {
            if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }
    template <class T>
    [[nodiscard]] T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        const std::vector<T*> matches = GetAllInChildren<T>(inactive);
        return matches.empty() ? nullptr : matches.front();
    }
    [[nodiscard]] const std::vector<Component*>& Components() const { return m_components; }

    // The transform, relative to the parent.
    [[nodiscard]] Vec3 LocalPosition() const;
    [[nodiscard]] Quat LocalRotation() const { return m_rotation; }
    [[nodiscard]] Vec3 LocalEuler() const { return ToEuler(m_rotation); }
    [[nodiscard]] Vec3 LocalScale() const { return m_scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

    // The transform in the world.
    [[nodiscard]] const Mat4& WorldMatrix() const;
    [[nodiscard]] Vec3 Position() const { return Vec3{WorldMatrix()[3]}; }
    [[nodiscard]] Quat Rotation() const;
    [[nodiscard]] Vec3 Euler() const { return ToEuler(Rotation()); }
    [[nodiscard]] Vec3 Forward() const { return Rotation() * Vec3{0, 0, 1}; }
    [[nodiscard]] Vec3 Right() const { return Rotation() * Vec3{1, 0, 0}; }
    [[nodiscard]] Vec3 Up() const { return Rotation() * Vec3{0, 1, 0}; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(m_rotation * FromEuler(degrees))); }
    [[nodiscard]] Vec3 ToWorld(Vec3 localPoint) const;
    [[nodiscard]] Vec3 ToLocal(Vec3 worldPoint) const;

    // The rectangle. A node without one is a point; setting any of these gives it one.
    [[nodiscard]] bool HasRect() const { return m_placement.has_value(); }
    [[nodiscard]] Placement GetPlacement() const;
    void SetPlacement(const Placement& placement);
    [[nodiscard]] Vec2 AnchoredPosition() const { return GetPlacement().position; }
    void SetAnchoredPosition(Vec2 position);
    /// The actual size, stretching included.
    [[nodiscard]] Vec2 Size() const;
    void SetSize(Vec2 size);
    /// Around the pivot, y up.
    [[nodiscard]] Bounds2 LocalBounds() const;
    [[nodiscard]] Bounds2 WorldBounds() const;

    /// Its path from the root.
    [[nodiscard]] std::string Describe() const override;

    std::string name;
    std::string tag;
    /// From 0 to 31. A camera draws the layers in its mask. A new child starts on its parent's.
    int layer = 0;

private:
    friend class Lifecycle;
    friend class Scene;

    explicit Node(std::string nodeName);
    ~Node() override;

    void Attach(Component& component, unsigned phases);
    void Link(Node* parent, Scene* scene);
    void Unlink();
    [[nodiscard]] std::vector<Node*>* Siblings() const;
    [[nodiscard]] std::vector<Component*> ComponentsInChildren(Inactive inactive) const;
    void CollectComponents(Inactive inactive, std::vector<Component*>& found) const;
    [[nodiscard]] Vec2 AnchorPoint() const;
    void Invalidate();

    /// A node owns itself from its creation until it is destroyed.
    Hold<Node> m_self{this};
    Node* m_parent = nullptr;
    Scene* m_sceneOfRoot = nullptr;
    std::vector<Node*> m_children;
    std::vector<Component*> m_components;

    Vec3 m_position{0};
    Quat m_rotation = NoRotation;
    Vec3 m_scale{1};
    std::optional<Placement> m_placement;
    mutable Mat4 m_world{1};
    mutable bool m_worldStale = true;

    bool m_active = true;
    bool m_activeInHierarchy = true;
    bool m_doomed = false;
};

/// While one stands, new components wait; when the last one falls they wake, in the order they were added. Put one
/// at the top of a function that builds a template at run time, so that its fields are filled before it wakes.
class WakeBarrier {
public:
    WakeBarrier();
    ~WakeBarrier();
    WakeBarrier(const WakeBarrier&) = delete;
    WakeBarrier& operator=(const WakeBarrier&) = delete;
};

} // namespace nd
