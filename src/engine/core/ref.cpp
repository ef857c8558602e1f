/*
 * Counts the handles on an object's lifeline, which is freed by whichever goes last, handle or
 * object.
 */
#include "engine/core/ref.h"

#include <stdexcept>

namespace nd {

RefBase::RefBase(const Object* object) : m_lifeline{object ? object->m_lifeline : nullptr} {
    if (m_lifeline) ++m_lifeline->handles;
}

RefBase::RefBase(const RefBase& other) : m_lifeline{other.m_lifeline} {
    if (m_lifeline) ++m_lifeline->handles;
}

RefBase& RefBase::operator=(const RefBase& other) {
    // The copy is counted before the old lifeline is let go, so self-assignment cannot free it.
    RefBase copy{other};
    std::swap(m_lifeline, copy.m_lifeline);
    return *this;
}

RefBase::~RefBase() {
    if (m_lifeline && --m_lifeline->handles == 0) delete m_lifeline;
}

void RefBase::ThrowNull() {
    throw std::logic_error{"a handle that is unset or destroyed was used"};
}

} // namespace nd
