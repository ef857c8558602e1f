/*
 * Reads the ramp file into the static rampController, replacing whatever it held before, even when
 * the load fails.
 */
#include "devtools/overlays/light_color_ramp.h"

#include "base/files.h"
#include "base/package.h"

namespace QovGameLogic {

void LightColorRampTool::LoadConfigSettings() {
    const std::string path = Package::Root().string() + ConfigFile;
    const std::optional<std::string> text = Files::Read(path);
    if (!text) {
        Log::Error("File DOES NOT EXISTS: " + path);
        rampController = {};
        return;
    }
    // Text that can't be parsed also gives an empty configuration, but without a log entry here.
    rampController = ParseRecord<LightColorRampConfigurations>(*text).value_or(LightColorRampConfigurations{});
}

} // namespace QovGameLogic
