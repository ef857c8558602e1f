/*
 * Keeps a registry of components and takes each through waking, enabling, starting, phase calls
 * and destruction. Admit numbers and files a component, then Refresh compares its flags with its
 * node and makes the calls that are due. Run starts whoever waits before it calls one phase's
 * list. Destruction has two steps: Doom merely queues, and DestroyDoomed later says the goodbyes,
 * unlinks the trees and drops the components from the lists.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <array>

#include "engine/core/immortal.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace nd {
namespace {

using Components = std::vector<Hold<Component>>;

// Indexed by the value of Phase, so the order here must match that enum; the length also sets how
// many lists byPhase has.
constexpr std::array PhaseCalls{&Component::FixedUpdate, &Component::Update, &Component::Animate,
                                &Component::LateUpdate};

struct TimedDoom {
    Ref<Node> node;
    double at;
};

struct Registry {
    /// In the order they were added.
    Components all;
    std::array<Components, PhaseCalls.size()> byPhase;
    Components behindBarrier, toStart, doomedComponents;
    std::vector<Hold<Node>> doomedNodes;
    std::vector<TimedDoom> timedDooms;
    int barriers = 0;

    bool IsFresh() const {
        const auto empty = [](const Components& components) { return components.empty(); };
        return all.empty() && std::all_of(byPhase.begin(), byPhase.end(), empty) && behindBarrier.empty() &&
               toStart.empty() && doomedComponents.empty() && doomedNodes.empty() && timedDooms.empty() &&
               barriers == 0;
    }
};

Registry& TheRegistry() {
    return PerRun<Registry>();
}

/// Outlives every run: it never starts again from 0, as the instance lists count on it to find new components.
constinit long lastSerial = 0;

void Call(Component& component, void (Component::*call)()) {
    Contain(&component, [&] { (component.*call)(); });
}

void DropDestroyed(Components& components) {
    std::erase_if(components, [](const Hold<Component>& component) { return component->IsDestroyed(); });
}

} // namespace

void Lifecycle::Admit(Component& component) {
    Registry& registry = TheRegistry();
    component.m_serial = ++lastSerial;
    // Appending with a growing serial keeps this list sorted by serial, which the binary search in
    // VisitNewerThan relies on.
    registry.all.emplace_back(&component);
    for (std::size_t phase = 0; phase < PhaseCalls.size(); ++phase) {
        if (component.m_phases & detail::PhaseBit(static_cast<Phase>(phase)))
            registry.byPhase[phase].emplace_back(&component);
    }
    Refresh(component);
}

void Lifecycle::Refresh(Component& component) {
    if (component.m_dying) return;
    Registry& registry = TheRegistry();
    if (!component.m_woken && component.node().IsActiveInHierarchy()) {
        if (registry.barriers > 0) {
            registry.behindBarrier.emplace_back(&component);
            return;
        }
        // Set before the call, so that a Refresh from inside Wake does not wake the component
        // again.
        component.m_woken = true;
        Call(component, &Component::Wake);
    }
    // Read afresh, since Wake may have switched the node off.
    const bool active = component.node().IsActiveInHierarchy();
    if (!active) component.StopAllRoutines();
    const bool live = active && component.m_enabled;
    // The new state is stored before the call, so a nested Refresh compares against it and does
    // not repeat the call.
    if (std::exchange(component.m_live, live) == live) return;
    // A component that is disabled and enabled again before its start is queued twice;
    // StartPending still starts it once.
    if (live && !component.m_started) registry.toStart.emplace_back(&component);
    Call(component, live ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::RefreshTree(Node& node) {
    // The whole tree has its new state before any component hears of it.
    Components affected;
    SpreadActivity(node, affected);
    for (const Hold<Component>& component : affected) Refresh(*component);
}

void Lifecycle::SpreadActivity(Node& node, Components& affected) {
    const bool active = node.m_active && (!node.m_parent || node.m_parent->m_activeInHierarchy);
    // A node whose effective state stays the same changes nothing below it, so the walk ends here.
    // If a parent is switched on over a child with its own flag off, that child and its subtree
    // are left alone.
    if (std::exchange(node.m_activeInHierarchy, active) == active) return;
    affected.insert(affected.end(), node.m_components.begin(), node.m_components.end());
    for (Node* child : node.m_children) SpreadActivity(*child, affected);
}

void Lifecycle::RaiseBarrier() {
    ++TheRegistry().barriers;
}

void Lifecycle::LowerBarrier() {
    Registry& registry = TheRegistry();
    if (--registry.barriers > 0) return;
    // The queue is taken out before the loop, so a component that meets a barrier raised during
    // these calls goes into a new queue.
    for (const Hold<Component>& component : std::exchange(registry.behindBarrier, {})) Refresh(*component);
}

void Lifecycle::StartPending() {
    // A Start may bring in further components, so go round until none waits.
    while (!TheRegistry().toStart.empty()) {
        Components waiting = std::exchange(TheRegistry().toStart, {});
        std::sort(waiting.begin(), waiting.end(),
                  [](const auto& a, const auto& b) { return a->m_serial < b->m_serial; });
        for (const Hold<Component>& component : waiting) {
            // One that was switched off meanwhile keeps m_started false, and Refresh queues it
            // again when it next goes live.
            if (component->m_live && !std::exchange(component->m_started, true)) Call(*component, &Component::Start);
        }
    }
}

void Lifecycle::Run(Phase phase) {
    StartPending();
    const Components& components = TheRegistry().byPhase[static_cast<std::size_t>(phase)];
    // Goes by index and reads the size each time, because a call may add components and make the
    // list grow. A newcomer is not started yet, so m_started holds it back until StartPending has
    // run.
    for (std::size_t index = 0; index < components.size(); ++index) {
        Component& component = *components[index];
        if (component.m_live && component.m_started) Call(component, PhaseCalls[static_cast<std::size_t>(phase)]);
    }
}

void Lifecycle::Doom(Node& node) {
    if (!std::exchange(node.m_doomed, true)) TheRegistry().doomedNodes.emplace_back(&node);
}

void Lifecycle::Doom(Component& component) {
    if (!std::exchange(component.m_doomed, true)) TheRegistry().doomedComponents.emplace_back(&component);
}

void Lifecycle::DoomAfter(Node& node, float seconds) {
    TheRegistry().timedDooms.push_back({node, Time::Now() + seconds});
}

void Lifecycle::DoomThoseDue() {
    // Doom adds to doomedNodes and leaves timedDooms alone, so it can run inside this erase.
    std::erase_if(TheRegistry().timedDooms, [](const TimedDoom& doom) {
        if (doom.node && Time::Now() < doom.at) return false;
        if (doom.node) Doom(*doom.node);
        return true;
    });
}

void Lifecycle::DestroyDoomed() {
    DoomThoseDue();
    Registry& registry = TheRegistry();
    while (!registry.doomedNodes.empty() || !registry.doomedComponents.empty()) {
        Destroy(std::exchange(registry.doomedNodes, {}), std::exchange(registry.doomedComponents, {}));
    }
}

void Lifecycle::DestroyAll() {
    DestroyDoomed();
    Registry& registry = TheRegistry();
    // A goodbye may build a new tree, so go round until no component is left.
    while (!registry.all.empty()) {
        std::vector<Hold<Node>> roots;
        for (const Hold<Component>& component : registry.all) {
            Node* root = &component->node();
            while (root->m_parent) root = root->m_parent;
            const auto same = [root](const Hold<Node>& known) { return known.Get() == root; };
            if (std::none_of(roots.begin(), roots.end(), same)) roots.emplace_back(root);
        }
        Destroy(roots, {});
        DestroyDoomed();
    }
}

void Lifecycle::Collect(Node& node, std::vector<Hold<Node>>& nodes, Components& components) {
    nodes.emplace_back(&node);
    components.insert(components.end(), node.m_components.begin(), node.m_components.end());
    for (Node* child : node.m_children) Collect(*child, nodes, components);
}

void Lifecycle::SayGoodbye(Component& component) {
    // Marked first, which blocks a second goodbye and makes Refresh ignore the component, so that
    // Refresh cannot enable it again.
    if (std::exchange(component.m_dying, true)) return;
    if (std::exchange(component.m_live, false)) Call(component, &Component::OnDisable);
    if (component.m_woken) Call(component, &Component::OnDestroy);
    // Last, so that routines begun in the two calls above end too.
    component.StopAllRoutines();
}

void Lifecycle::Destroy(const std::vector<Hold<Node>>& roots, Components components) {
    const Components lone = components;
    std::vector<Hold<Node>> nodes;
    // A goodbye may add to the dying trees or rescue a part of them, so go round until nobody is left to tell.
    const auto untold = [](const Hold<Component>& component) { return !component->m_dying; };
    // The first pass tells only the lone components and then gathers the trees. For a tree with
    // two components, the second pass tells both and gathers again; both are now dying, so the
    // loop ends.
    do {
        for (const Hold<Component>& component : components) SayGoodbye(*component);
        components = lone;
        nodes.clear();
        for (const Hold<Node>& root : roots) Collect(*root, nodes, components);
    } while (std::any_of(components.begin(), components.end(), untold));

    for (const Hold<Component>& component : components) {
        component->MarkDestroyed();
        std::erase(component->node().m_components, component.Get());
    }
    // A node is listed twice when both it and its parent were doomed; its second Unlink finds no
    // list to leave. The nodes vector holds them until the function returns, though each gives up
    // its hold on itself here.
    for (const Hold<Node>& node : nodes) {
        node->MarkDestroyed();
        node->Unlink();
        node->m_doomed = true;
        node->m_activeInHierarchy = false;
        node->m_self = nullptr;
    }
    DropDestroyed(TheRegistry().all);
    for (Components& phase : TheRegistry().byPhase) DropDestroyed(phase);
}

void Lifecycle::VisitNewerThan(long& serial, const std::function<void(Component&)>& visit) {
    const Registry& registry = TheRegistry();
    if (serial == lastSerial) return;
    const auto isOld = [serial](const Hold<Component>& component) { return component->m_serial <= serial; };
    // With serials 1 to 5 in the list and 3 passed in, the search lands on 4, so 4 and 5 are
    // visited and the number becomes 5.
    for (auto it = std::partition_point(registry.all.begin(), registry.all.end(), isOld); it != registry.all.end();
         ++it) {
        visit(**it);
    }
    serial = lastSerial;
}

} // namespace nd
