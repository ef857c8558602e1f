#pragma once

#include <memory>

namespace nd {

/// The graphics card's copy of a mesh or texture. It is empty until the first draw, and a copied owner starts
/// without one.
struct GpuCopy {
    GpuCopy() = default;
    GpuCopy(const GpuCopy&) {}
    GpuCopy& operator=(const GpuCopy& other) {
        // Assigning an owner to itself keeps what the card holds.
        if (this != &other) object.reset();
        return *this;
    }

    std::shared_ptr<void> object;
    /// The owner has changed since the copy was made.
    bool stale = true;
};

} // namespace nd
