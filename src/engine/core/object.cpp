/*
 * Frees object and lifeline separately, each when its own count runs out.
 */
#include "engine/core/object.h"

namespace nd {

Object::~Object() {
    m_lifeline->alive = false;
    if (--m_lifeline->handles == 0) delete m_lifeline;
}

void Object::Release() const {
    if (--m_holds == 0) delete this;
}

} // namespace nd
