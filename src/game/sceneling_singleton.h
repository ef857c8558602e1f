#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The base of a component of which there is one, kept across scenes: `class Clock : public ScenelingSingleton<Clock>`.
template <class T>
class ScenelingSingleton : public Component {
public:
    /// The one that a scene holds, or else a new one on a node named after its type. Never null.
    static T* Instance() {
        if (!m_Instance) {
            m_Instance = FindOrCreate<T>(TypeName());
            m_Instance->node().MakePersistent();
        }
        return m_Instance;
    }

private:
    /// Cut from the compiler's "... [with T = Space::Name; ...]".
    static std::string_view TypeName() {
        std::string_view name = __PRETTY_FUNCTION__;
        name.remove_prefix(name.find("T = "));
        name = name.substr(0, name.find_first_of(";]"));
        return name.substr(name.find_last_of(": ") + 1);
    }

    /// Outlives every run: it tests as null once the one it names is destroyed, as every node is by
    /// Application::Reset.
    static inline Ref<T> m_Instance;
};

} // namespace QovGameLogic
