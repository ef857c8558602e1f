#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/object.h"

namespace nd {

/// The part of Ref that does not depend on its type.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* object);
    RefBase(const RefBase& other);
    RefBase& operator=(const RefBase& other);
    ~RefBase();

    [[nodiscard]] bool IsAlive() const { return m_lifeline && m_lifeline->alive; }
    /// True once the object that was given has been destroyed; false when none was given.
    [[nodiscard]] bool IsGone() const { return m_lifeline && !m_lifeline->alive; }
    [[nodiscard]] bool Is(const Object* object) const { return object && object->m_lifeline == m_lifeline; }

protected:
    [[noreturn]] static void ThrowNull();

private:
    Lifeline* m_lifeline = nullptr;
};

/// A handle to a node or component that tests as null once that is destroyed. Using a null one throws, which the
/// engine logs as a fault. T may be incomplete wherever a Ref is only declared, copied or tested.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* object) : RefBase{object}, m_object{object} {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U& object) : Ref{&object} {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : RefBase{other}, m_object{other.Get()} {}

    [[nodiscard]] T* Get() const { return IsAlive() ? m_object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!IsAlive()) ThrowNull();
        return m_object;
    }

private:
    T* m_object = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace nd
