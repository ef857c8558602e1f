#pragma once

#include <string>
#include <string_view>

/// How the browser edition chooses the quality of its 3D. A page learns little of its device: the name of the renderer
/// that draws its WebGL, and the memory in coarse steps or not at all, which says nothing of the graphics. A renderer
/// that draws in software carries only the lowest level at a match's speed; any other starts at the best, and
/// `QualityWatch` steps it down while the frames stay slow.
namespace nd::BrowserQuality {

struct Device {
    /// The WebGL renderer's name as the browser tells it; empty when it tells none.
    std::string renderer;
    /// As the browser tells it.
    int memoryMegabytes = 0;
};

struct Choice {
    int level = 0;
    /// Why, in a line for the log.
    std::string reason;

    bool operator==(const Choice&) const = default;
};

/// Mesa's llvmpipe and softpipe, SwiftShader, Windows' basic renderer and the like.
[[nodiscard]] bool IsSoftwareRenderer(std::string_view renderer);
/// The level to start at.
[[nodiscard]] Choice Choose(const Device& device);
/// The choice, kept to at most `highest`, and the reason saying so.
[[nodiscard]] Choice AtMost(Choice choice, int highest);

/// Draws at the choice's level from now on, logs it, and keeps it for `Latest`.
void Apply(Choice choice);
/// The latest choice applied; nothing before the first.
const Choice& Latest();

} // namespace nd::BrowserQuality
