#include "game/app/edition/app_events_controller.h"

#include "base/package.h"
#include "engine/render/quality.h"
#include "game/backend/offline/fake_network_manager.h"
#include "game/data/constants.h"
#include "game/data/game_settings.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/notifications/push_notification_controller.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;

constexpr const char* FallbackEdition = "Quenbright";
constexpr int LowDeviceMegabytes = 2048;
constexpr int BestQuality = 5;
constexpr int UnreachableLevel = 1000;

void ReportSceneLoad(const std::string& name, LoadMode mode) {
    AnalyticsController::CustomEvent("level", "loadLevel",
                                     {{"name", name}, {"mode", mode == LoadMode::Single ? "Single" : "Additive"}});
}

} // namespace

AppEventsData& AppEventsController::Settings() {
    static AppEventsData defaults;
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
        if (EventData.OfflineMode) Node::CreatePersistent("FakeNetworkManager").Add<FakeNetworkManager>();
        CheckQualitySettings();
        ApplySwitches();
    }
    if (OfflineMode()) Constants::DAILY_MIN_LEVEL = UnreachableLevel;
}

void AppEventsController::LoadEdition() {
    std::optional<AppEventsData> data = LoadDefault();
    if (!data) {
        Log::Error(Format("Load: {}", FallbackEdition));
        data = LoadEventData(FallbackEdition);
    }
    EventData = data.value_or(AppEventsData());
}

void AppEventsController::CheckQualitySettings() {
    IsLowDevice = platform::Device::Facts().memoryMegabytes <= LowDeviceMegabytes;
    EventData.AutomaticQualityChecker = !IsLowDevice;
    Quality::SetLevel(IsLowDevice ? 0 : BestQuality);
}

void AppEventsController::ApplySwitches() {
    if (EventData.DisablePushNotification) PushNotificationController::Instance()->ActiveNotification(false);
    if (SpectacleMode()) {
        Preferences::SetString(Constants::PLAYER_LAST_MENU_OP, EventData.SceneToGoAfterTutorial);
    } else {
        Preferences::DeleteKey(Constants::PLAYER_LAST_MENU_OP);
    }
    AnalyticsController::Init();
    if (EventData.SendSceneAnalytcsData) Scenes::OnLoaded().Add(this, ReportSceneLoad);
    GameSettings::detectTouchSide = EventData.EnableTouchSide;
    Preferences::SetInt("detectTouchSideValue", EventData.EnableTouchSide);
}

void AppEventsController::Update() {
    if (EventData._SpectacleMode && WatchIdleTime()) WatchFrameRate();
}

void AppEventsController::OnQuit() {
    SaveAnalyticsData(true);
    PauseGameplay();
}

void AppEventsController::SaveAnalyticsData(bool pauseStatus) {
    AnalyticsController::Pause(pauseStatus);
}

} // namespace QovGameLogic
