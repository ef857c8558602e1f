#pragma once

#include <string>
#include <utility>

namespace nd {

/// What the handles of one object share. It outlives the object for as long as a handle does.
struct Lifeline {
    int handles = 1;
    bool alive = true;
};

/// The base of nodes and components. An object is first destroyed (its handles turn null) and only freed once
/// nothing holds it, so code that is still running on it never touches freed memory.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] bool IsDestroyed() const { return !m_lifeline->alive; }
    /// Names the object in the log.
    [[nodiscard]] virtual std::string Describe() const = 0;

protected:
    Object() = default;
    virtual ~Object();
    void MarkDestroyed() { m_lifeline->alive = false; }

private:
    template <class>
    friend class Hold;
    friend class RefBase;

    void Retain() const { ++m_holds; }
    void Release() const;

    Lifeline* m_lifeline = new Lifeline;
    mutable int m_holds = 0;
};

/// Keeps an object's memory, not its life. For the engine's own lists; game code uses Ref and Keep.
template <class T>
class Hold {
public:
    Hold() = default;
    Hold(T* object) : m_object{object} {
        if (m_object) m_object->Retain();
    }
    Hold(const Hold& other) : Hold{other.m_object} {}
    Hold(Hold&& other) noexcept : m_object{std::exchange(other.m_object, nullptr)} {}
    Hold& operator=(Hold other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~Hold() {
        if (m_object) m_object->Release();
    }

    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    [[nodiscard]] T* Get() const { return m_object; }

private:
    T* m_object = nullptr;
};

} // namespace nd
