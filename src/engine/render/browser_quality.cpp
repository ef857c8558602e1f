#include "engine/render/browser_quality.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "base/log.h"
#include "base/process_state.h"
#include "base/text.h"
#include "engine/render/quality.h"

namespace nd::BrowserQuality {
namespace {

/// Lower case, as each is looked for in the renderer's name.
constexpr std::array<std::string_view, 6> SoftwareNames{"llvmpipe",    "softpipe", "swrast",
                                                        "swiftshader", "software", "basic render"};
/// Browsers tell memory in powers of two. Below 2 GB a page's textures and render targets crowd the device; at 2 GB
/// and above the graphics decide, since many phones of 3 GB are told as 2.
constexpr int LeastMegabytes = 2048;

Choice latest;
const StartState latestAtStart{latest};

int Best() {
    return static_cast<int>(Quality::Levels().size()) - 1;
}

std::string Named(std::string_view renderer) {
    return renderer.empty() ? "an untold renderer" : Format("the renderer \"{0}\"", renderer);
}

} // namespace

bool IsSoftwareRenderer(std::string_view renderer) {
    std::string lower(renderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return std::any_of(SoftwareNames.begin(), SoftwareNames.end(),
                       [&lower](std::string_view name) { return lower.find(name) != std::string::npos; });
}

Choice Choose(const Device& device) {
    if (IsSoftwareRenderer(device.renderer)) return {0, Format("{0} draws in software", Named(device.renderer))};
    if (device.memoryMegabytes > 0 && device.memoryMegabytes < LeastMegabytes)
        return {0, Format("the browser tells of {0} MB of memory", device.memoryMegabytes)};
    return {Best(), Format("{0} starts at the best, lowered while frames are slow", Named(device.renderer))};
}

Choice AtMost(Choice choice, int highest) {
    if (choice.level <= highest) return choice;
    return {std::max(highest, 0), Format("at most {0}, as asked, where {1}", highest, choice.reason)};
}

void Apply(Choice choice) {
    Quality::SetLevel(choice.level);
    Log::Info(Format("Drawing at the quality level {0}: {1}", Quality::Level(), choice.reason));
    latest = std::move(choice);
}

const Choice& Latest() {
    return latest;
}

} // namespace nd::BrowserQuality
