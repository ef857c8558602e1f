#pragma once

#include <memory>

namespace nd {

/// Something worked out from its owner, which a copy of the owner starts without: the copy may then be changed, and
/// would otherwise share what no longer fits it. Assigning an owner to itself keeps it.
template <class T>
struct NotCopied : std::shared_ptr<T> {
    NotCopied() = default;
    NotCopied(const NotCopied&) : std::shared_ptr<T>() {}
    NotCopied& operator=(const NotCopied& other) {
        if (this != &other) this->reset();
        return *this;
    }
    using std::shared_ptr<T>::operator=;
};

} // namespace nd
