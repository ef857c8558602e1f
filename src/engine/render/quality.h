#pragma once

#include <span>
#include <string_view>

/// How much work the 3D picture gets. Overlay canvases are always drawn at full sharpness.
namespace nd::Quality {

struct Settings {
    std::string_view name;
    /// Samples a pixel against jagged edges; 0 for none.
    int samples = 0;
    /// The share of the window's width and height that cameras render at.
    float resolution = 1;
};

/// From the cheapest to the best, which is the one in use at the start.
std::span<const Settings> Levels();
int Level();
/// A level out of range becomes the nearest one.
void SetLevel(int level);
const Settings& Current();

} // namespace nd::Quality
