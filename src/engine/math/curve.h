#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/color.h"

namespace nd {

/// A smooth line through keys that never overshoots them, and is flat beyond the first and the last.
class Curve {
public:
    struct Key {
        float time, value;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : m_keys{keys} {}
    explicit Curve(std::vector<Key> keys) : m_keys{std::move(keys)} {}

    /// 0 when there are no keys.
    [[nodiscard]] float Evaluate(float time) const;
    [[nodiscard]] const std::vector<Key>& Keys() const { return m_keys; }

private:
    [[nodiscard]] float SlopeAfter(std::size_t index) const;
    [[nodiscard]] float TangentAt(std::size_t index) const;

    std::vector<Key> m_keys;
};

/// Colours blended linearly between stops, and held beyond the first and the last.
struct Gradient {
    struct Stop {
        float time;
        Color color;
    };

    /// White when there are no stops.
    [[nodiscard]] Color Evaluate(float time) const;

    std::vector<Stop> stops;
};

} // namespace nd
