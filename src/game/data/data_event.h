#pragma once

#include "game/prelude.h"

#include "engine/core/immortal.h"

namespace QovGameLogic {

/// Publishing by type: a value reaches every observer of its type, in the order they registered.
///
///     DataEvent::Register(this, &Banner::OnBannerChanged);
///     DataEvent::Notify(BannerStruct{.CloseBanner = true});
///
/// An observer that is destroyed drops out by itself.
class DataEvent {
public:
    template <class Target, class Argument>
    static void Register(Target* target, void (Target::*operation)(Argument)) {
        ListOf<std::decay_t<Argument>>().push_back({RefBase{target}, Identity(operation), Bind(target, operation)});
    }

    /// Takes away one registration of that operation on that target.
    template <class Target, class Argument>
    static void Unregister(Target* target, void (Target::*operation)(Argument)) {
        auto& observers = ListOf<std::decay_t<Argument>>();
        const auto found = std::ranges::find_if(observers, [&](const auto& observer) {
            return observer.target.Is(target) && observer.operation == Identity(operation);
        });
        if (found != observers.end()) observers.erase(found);
        std::erase_if(observers, [](const auto& observer) { return observer.target.IsGone(); });
    }

    /// An observer that registers during the walk is reached by it, and one that unregisters no longer is.
    template <class T>
    static void Notify(const T& value) {
        auto& observers = ListOf<T>();
        for (long reached = 0;;) {
            const auto next = std::ranges::upper_bound(observers, reached, {}, &Observer<T>::serial);
            if (next == observers.end()) return;
            const Observer<T> observer = *next;
            reached = observer.serial;
            observer.call(value);
        }
    }

private:
    template <class T>
    struct Observer {
        RefBase target;
        std::string operation;
        std::function<void(const T&)> call;
        /// Lets a walk keep its place while the list changes under it.
        long serial = ++m_lastSerial;
    };

    template <class T>
    static std::vector<Observer<T>>& ListOf() {
        auto& observers = Immortal<std::vector<Observer<T>>>();
        // Emptied with the serials, which its order follows.
        static const StartState observersAtStart{[&observers] { observers.clear(); },
                                                 [&observers] { return observers.empty(); }};
        return observers;
    }

    /// A method pointer's bytes, so that the methods of different classes can be compared.
    static std::string Identity(const auto& operation) {
        return {reinterpret_cast<const char*>(&operation), sizeof operation};
    }

    static inline long m_lastSerial = 0;
    static inline const StartState m_lastSerialAtStart{m_lastSerial};
};

} // namespace QovGameLogic
