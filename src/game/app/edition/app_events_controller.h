#pragma once

#include "game/prelude.h"

#include "game/app/edition/app_events_data.h"

namespace QovGameLogic {

/// Holds the edition's switches for the whole run, and applies those that concern the device. It knows nothing of the
/// game that reads them: the EditionWatch beside it carries them into the player's data and the screens.
class AppEventsController : public Component {
public:
    /// The file under AppEventDatas that LoadDefault reads. Boot chooses it.
    static inline std::string editionName = "Data";
    static inline const StartState editionNameAtStart{editionName};

    /// Null before the game has booted.
    static AppEventsController* instance() { return _instance; }
    /// The instance's EventData; the default switches while there is no instance.
    static AppEventsData& Settings();
    [[nodiscard]] static bool SpectacleMode() { return Settings()._SpectacleMode; }
    [[nodiscard]] static bool OfflineSpectacleMode() {
        return SpectacleMode() && Settings().RunTimeOfflineSpectableMode;
    }
    [[nodiscard]] static bool OfflineMode() { return Settings().OfflineMode; }
    [[nodiscard]] static bool DisableMonetization() { return Settings().DisableMonetization; }

    [[nodiscard]] static std::optional<AppEventsData> LoadEventData(std::string_view name);
    [[nodiscard]] static std::optional<AppEventsData> LoadDefault() { return LoadEventData(editionName); }

    AppEventsData EventData;
    bool IsLowDevice = false;

    void Wake() override;

private:
    void LoadEdition();
    void CheckQualitySettings();

    static inline Ref<AppEventsController> _instance;
    static inline const StartState _instanceAtStart{_instance};
};

} // namespace QovGameLogic
