/*
 * Checks the launch options, opens the platform and the edition, creates the objects that last for
 * the whole run, and asks for the first scene. Validate comes first, so a wrong option throws
 * before a data folder is opened or a setting changed. The later steps build on the earlier ones:
 * the log lies in the data folder, the edition's switches decide the language and whether a
 * service is opened, and the quality cap works on the level that the edition's controller has set.
 */
#include "game/app/boot.h"

#include "engine/audio/audio_device.h"
#include "engine/render/quality.h"
#include "game/app/edition/app_events_controller.h"
#include "game/app/edition_watch.h"
#include "game/app/transition/loading_manager.h"
#include "game/backend/client/service_client.h"
#include "game/backend/dispatcher.h"
#include "game/backend/network_manager.h"
#include "game/competitions/achievements/achievment_manager.h"
#include "game/competitions/games_service/achievement_toast.h"
#include "game/data/save_manager.h"
#include "game/economy/ads/advertising_controller.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/tutorial/widgets/first_time_loading_event.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/analytics/attribution_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/localization/multi_font_language_behaviour.h"
#include "game/ui/notifications/push_notification_controller.h"
#include "platform/analytics/analytics_log.h"
#include "platform/backend/service_link.h"
#include "platform/data_folder.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/web_address.h"

namespace QovGameLogic {
namespace {

using namespace platform;

// From the launch option to the name of a file under AppEventDatas: "online" reads
// AppEventDatas/Data.json. Validate takes these keys as the full list of editions, so a new one
// belongs here as well as in Editions.
const std::map<std::string, std::string> EditionFiles = {
    {"online", "Data"}, {"offline", "Offline"}, {"spectacle", "Spectacle"}, {"offline-spectacle", "OfflineSpectacle"}};

/// A language that the game does not have would leave every text unfound.
void ValidateLanguage(const std::string& language) {
    // Empty means that no language was asked for, which is no error.
    if (language.empty()) return;
    std::vector<std::string> codes;
    for (const MultiFontItem& item : LocalizationManager::availableLanguages()) codes.push_back(item.fontCode);
    if (std::ranges::find(codes, language) != codes.end()) return;
    throw std::runtime_error(Format("there is no language {0}; the languages are {1}", language, Join(codes, ", ")));
}

// Empty options pass, since they stand for a default. The edition has no such default: OpenEdition
// looks it up with at(), which relies on this check.
void Validate(const LaunchOptions& options) {
    if (!EditionFiles.contains(options.edition)) throw std::runtime_error("there is no edition " + options.edition);
    if (!options.title.empty() && !ParseEnum<AppEventsData::BackendId>(options.title)) {
        throw std::runtime_error("the title must be Development, QA or Production");
    }
    if (!options.serverUrl.empty() && !IsWebAddress(options.serverUrl)) {
        throw std::runtime_error("the server's address must begin with http:// or https://");
    }
    ValidateLanguage(options.language);
}

/// Each edition has its own, or the online game's snapshot would overwrite the offline one's save game.
std::filesystem::path DataFolderOf(const LaunchOptions& options) {
    // A folder given by hand is used as it stands, whatever the edition. Otherwise "offline" gets
    // a subfolder of that name, while "online" uses the standard folder itself, the parent of the
    // others.
    if (!options.dataFolder.empty()) return options.dataFolder;
    return options.edition == "online" ? DataFolder::Standard() : DataFolder::Standard() / options.edition;
}

void OpenPlatform(const LaunchOptions& options) {
    // Comes before everything that reads or writes files: the adopted saves, the preferences and
    // the log all need the folder.
    DataFolder::Open(DataFolderOf(options));
    SaveManager::AdoptMisplacedSaves();
    if (options.seed) Random::Shared().Reseed(*options.seed);
    DeviceFacts& device = Device::Facts();
    device.isDebugBuild = options.development;
    device.hasDesktop = !options.lockStep;
    // A repeatable run must not depend on the machine's language.
    if (options.lockStep) device.language = "en";
    if (!options.lockStep) AudioDevice::Open();
    AnalyticsLog::Open(DataFolder::Root() / "analytics.log");
    AnalyticsController::MobileServiceReady = true;

    Application::Quitting().Add(Application::WholeRun(), [] { Preferences::Save(); });
    // Many preferences are set without a save of their own, and a crash would lose them.
    Scenes::OnLoaded().Add(Application::WholeRun(), [](const std::string&, LoadMode mode) {
        // An additive load, such as that of a tool scene, does not save.
        if (mode == LoadMode::Single) Preferences::Save();
    });
}

void OpenEdition(const LaunchOptions& options) {
    // Must be set before the controller is added, because its Wake loads the file of this name.
    AppEventsController::editionName = EditionFiles.at(options.edition);
    Node& edition = Node::CreatePersistent("AppEvents");
    // A reference to the controller's own data, not a copy, so the change of environment below is
    // seen by all who read the switches.
    AppEventsData& settings = edition.Add<AppEventsController>().EventData;
    edition.Add<EditionWatch>();
    if (const auto title = ParseEnum<AppEventsData::BackendId>(options.title)) settings.BackendEnvironment = *title;

    LocalizationManager::Initialize(settings.DefaultLanguage);
    // Follows Initialize, so that a language named at launch has the last word.
    if (!options.language.empty()) LocalizationManager::ChangeLanguage(options.language);

    // An offline edition stops here and opens no link. Set-up that it needs too must stand above
    // this line.
    if (settings.OfflineMode) return;
    ServiceClient::TitleId = settings.GetBackendId();
    ServiceLink::Open({.serverUrl = options.serverUrl,
                       .title = ServiceClient::TitleId,
                       .seed = options.seed,
                       .lockStep = options.lockStep});
}

} // namespace

// The cap must come after OpenEdition, which sets the level: with a cap of 2, a level of 5 becomes
// 2 and a level of 0 stays 0.
void Boot(const LaunchOptions& options) {
    Validate(options);
    OpenPlatform(options);
    OpenEdition(options);
    // The start-up's own choice only ever lowers the level that the edition set.
    if (options.highestQuality) Quality::SetLevel(std::min(Quality::Level(), *options.highestQuality));

    // The results are not used. The calls are made for the sake of creating these objects now, in
    // a fixed order, before a scene asks for them.
    Dispatcher::Instance();
    NetworkManager::instance();
    LoadingManager::instance();
    AdvertisingController::instance();
    PushNotificationController::Instance();
    Node::CreatePersistent("Attribution").Add<AttributionController>();
    Node::CreatePersistent("LanguageFonts").Add<MultiFontLanguageBehaviour>();
    Node::CreatePersistent("FirstTimeLoading").Add<FirstTimeLoadingEvent>();

    Node::CreatePersistent("Achievements").Add<AchievmentManager>();
    Node::CreatePersistent("AchievementToast").Add<AchievementToast>();
    // Set before the first scene is asked for, so that no scene starts with the old value.
    TutorialManager::playTutorial = options.lessons;
    Scenes::Load(options.firstScene.empty() ? "Boot" : options.firstScene);
    for (const std::string& tool : options.toolScenes) Scenes::LoadAdditive(tool);
}

} // namespace QovGameLogic
