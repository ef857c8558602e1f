#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace nd {

/// For each pixel of a coverage picture, how far the shape's edge is: positive outside, negative inside.
std::vector<float> SignedDistances(std::span<const std::uint8_t> coverage, int width, int height);

} // namespace nd
