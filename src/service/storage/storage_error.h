#pragma once

#include <stdexcept>

namespace nd::service {

/// The engine undid the transaction because it clashed with another one; running it again from the start is safe.
class DatabaseConflict : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The database cannot be reached, or stays too busy. Whatever the transaction did was undone, or, when this comes
/// from a commit, may have been kept whole; never in part.
class DatabaseUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace nd::service
