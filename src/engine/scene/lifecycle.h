#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace nd {

/// The engine's own bookkeeping: it owns the components and makes their lifecycle calls in order.
class Lifecycle {
public:
    static void Admit(Component& component);
    /// Wakes, enables or disables the component as its flags and its node now demand.
    static void Refresh(Component& component);
    static void RefreshTree(Node& node);

    static void RaiseBarrier();
    static void LowerBarrier();

    static void StartPending();
    /// Starts whoever is waiting to start, then runs the phase.
    static void Run(Phase phase);

    static void Doom(Node& node);
    static void Doom(Component& component);
    static void DoomAfter(Node& node, float seconds);
    static void DestroyDoomed();
    /// Destroys, in the usual steps, every tree that holds a component, in whatever scene it is or in none.
    static void DestroyAll();

    /// Shows `visit` each component added after the one numbered `serial`, and moves that number on.
    static void VisitNewerThan(long& serial, const std::function<void(Component&)>& visit);

private:
    static void SpreadActivity(Node& node, std::vector<Hold<Component>>& affected);
    static void Collect(Node& node, std::vector<Hold<Node>>& nodes, std::vector<Hold<Component>>& components);
    static void Destroy(const std::vector<Hold<Node>>& roots, std::vector<Hold<Component>> components);
    static void SayGoodbye(Component& component);
    static void DoomThoseDue();
};

} // namespace nd
