#pragma once

namespace nd {

/// The one T of the process, made on first use and never destroyed: the order in which statics are built and torn
/// down then cannot matter. Give it a type that is private to one file.
template <class T>
T& Immortal() {
    static T* const instance = new T;
    return *instance;
}

} // namespace nd
