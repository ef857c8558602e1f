/*
 * Loads the edition's switches from a JSON file and picks the starting quality by the device's
 * memory. Wake does both for the first instance, which then persists; a later one only destroys
 * its own node.
 */
#include "game/app/edition/app_events_controller.h"

#include "base/package.h"
#include "engine/render/quality.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;

constexpr const char* FallbackEdition = "Quenbright";
constexpr int LowDeviceMegabytes = 2048;
constexpr int BestQuality = 5;

} // namespace

// What is written to the defaults before an instance exists does not carry over to its EventData.
AppEventsData& AppEventsController::Settings() {
    static AppEventsData defaults;
    static const StartState defaultsAtStart{defaults};
    return _instance ? _instance->EventData : defaults;
}

std::optional<AppEventsData> AppEventsController::LoadEventData(std::string_view name) {
    auto data = ParseRecord<AppEventsData>(Package::ReadText(Format("AppEventDatas/{0}.json", name)).value_or(""));
    if (data) data->RunTimeOfflineSpectableMode = data->_OfflineSpectacleMode;
    return data;
}

void AppEventsController::Wake() {
    if (_instance) {
        node().Destroy();
    } else {
        _instance = this;
        node().MakePersistent();
        LoadEdition();
        CheckQualitySettings();
        Preferences::SetInt("detectTouchSideValue", EventData.EnableTouchSide);
    }
}

// Tries the chosen edition, then the fallback, then plain default values, so EventData is filled
// in any case.
void AppEventsController::LoadEdition() {
    std::optional<AppEventsData> data = LoadDefault();
    if (!data) {
        Log::Error(Format("Load: {}", FallbackEdition));
        data = LoadEventData(FallbackEdition);
    }
    EventData = data.value_or(AppEventsData());
}

// The limit itself counts as low: 2048 MB gives level 0 and no automatic checker, 2049 MB gives
// level 5 with it.
void AppEventsController::CheckQualitySettings() {
    IsLowDevice = platform::Device::Facts().memoryMegabytes <= LowDeviceMegabytes;
    EventData.AutomaticQualityChecker = !IsLowDevice;
    Quality::SetLevel(IsLowDevice ? 0 : BestQuality);
}

} // namespace QovGameLogic
