#pragma once

#include <functional>
#include <utility>

#include "engine/core/ref.h"

namespace nd {

using Action = std::function<void()>;

/// A callback that does nothing once its owner is destroyed: `Guard(this, [this](Reply reply) { ... })`.
template <class F>
auto Guard(const Object* owner, F callback) {
    return [alive = RefBase{owner}, callback = std::move(callback)](auto&&... arguments) mutable {
        if (alive.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

/// A callback that runs even after its owner is destroyed, for what is owed to the player's state: a grant, a save,
/// a lock to release. The owner's plain fields stay readable; test IsDestroyed or a Ref before touching its screen.
template <class F>
auto Keep(const Object* owner, F callback) {
    return [held = Hold<const Object>{owner}, callback = std::move(callback)](auto&&... arguments) mutable {
        callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

/// A guarded call of a method, with any leading arguments fixed: `Bind(screen, &Store::Open, Tab::Gems)`.
/// The owner is a pointer, a reference or a Ref.
template <class Owner, class T, class Method, class... Fixed>
auto Bind(Owner&& owner, Method T::*method, Fixed... fixed) {
    return [self = Ref<T>{owner}, method, fixed...](auto&&... arguments) {
        if (T* target = self.Get()) (target->*method)(fixed..., std::forward<decltype(arguments)>(arguments)...);
    };
}

/// Logs the exception being handled as a fault of `culprit`, which may be null.
void ReportEscaped(const Object* culprit);

/// Runs `step`; an exception that escapes it is logged and goes no further.
template <class F>
void Contain(const Object* culprit, F&& step) {
    try {
        step();
    } catch (...) {
        ReportEscaped(culprit);
    }
}

} // namespace nd
