#pragma once

#include "game/prelude.h"

#include <any>
#include <typeindex>

namespace QovGameLogic {

/// Hands arguments to a scene: the opener stores a record, and the scene's component fetches it by its type. One value
/// of each type is kept until it is replaced or removed.
class DataController {
public:
    using Store = std::map<std::type_index, std::any>;

    template <class T>
    static void Add(T data) {
        GetAll()[typeid(T)] = std::move(data);
    }

    /// A copy of the stored value, or an empty record.
    template <class T>
    static T Get() {
        return Exist<T>() ? std::any_cast<T>(GetAll()[typeid(T)]) : T{};
    }

    template <class T>
    static void Remove() {
        GetAll().erase(typeid(T));
    }

    template <class T>
    static bool Exist() {
        return GetAll().contains(typeid(T));
    }

    static Store& GetAll() {
        // Outlives every run: never destroyed, as components remove their records while the program shuts down.
        // Each run's records are taken out below.
        static Store* const store = new Store;
        return *store;
    }

    static inline const StartState storeAtStart{[] { GetAll().clear(); }, [] { return GetAll().empty(); }};
};

} // namespace QovGameLogic
