#pragma once

#include "game/prelude.h"

#include "game/ui/decor/custom_gradient.h"

namespace QovGameLogic {

/// The light colour ramp of one scene.
struct RampConfig {
    RampConfig() = default;
    explicit RampConfig(std::string scene) : sceneName(std::move(scene)) {}

    std::string sceneName;
    CustomGradient gradient;
    float intensity = 0.5f;
    ND_FIELDS(sceneName, gradient, intensity)
};

struct LightColorRampConfigurations {
    std::vector<RampConfig> rampConfigList;
    ND_FIELDS(rampConfigList)

    /// Indented, with the field names as keys.
    [[nodiscard]] std::string Export() const { return ToJson(*this).Dump(2); }
};

/// The designers' ramps, read from the package's "Scripts/QovEditor/LightColorRampConfigurations.json".
class LightColorRampTool {
public:
    static constexpr const char* ConfigFile = "/Scripts/QovEditor/LightColorRampConfigurations.json";

    static inline LightColorRampConfigurations rampController;
    static inline const StartState rampControllerAtStart{[] { rampController = {}; },
                                                         [] { return rampController.rampConfigList.empty(); }};

    /// Without the file, logs it and starts from an empty configuration.
    static void LoadConfigSettings();
};

} // namespace QovGameLogic
