#pragma once

#include "game/prelude.h"

#include "protocol/actor_list.h"

namespace QovGameLogic {

/// One edition's switches, read from content/AppEventDatas. What a file leaves out keeps the value given here.
struct AppEventsData {
    /// The names are the service's titles.
    ND_MEMBER_ENUM(BackendId, Development, Production, QA);

    BackendId BackendEnvironment = BackendId::Development;
    /// The edition for demonstrations: every card is owned, and an idle game starts playing by itself.
    bool _SpectacleMode = false; // NOLINT(bugprone-reserved-identifier): the key of the edition files
    bool DisableEnergy = false;
    /// The star of the intro, the lessons and spectacle matches.
    protocol::ActorList SpectacleActor = protocol::ActorList::Dravik;
    /// The lessons' location; empty for the usual choice.
    std::string TutorialSceneToPlay = "FranceStadelmoor";
    bool _OfflineSpectacleMode = false; // NOLINT(bugprone-reserved-identifier): as above
    /// The copy of `_OfflineSpectacleMode` that the running game reads.
    bool RunTimeOfflineSpectableMode = false;
    /// The spectacle edition lowers the quality when the frame rate stays under AverageFPS for AverageFPSTimer seconds.
    bool AutomaticQualityChecker = true;
    float AverageFPS = 45;
    float AverageFPSTimer = 3;
    /// Idle seconds before the spectacle edition starts a match; 0 for never.
    float maxWaitTime = 20;
    std::string SceneToGoAfterTutorial = "ChampionsMap";
    bool DisableAds = false;
    bool DisableLeaderboards = false;
    bool DisablePromoBanner = false;
    bool EnableTouchSide = true;
    bool RemoveTutorialTapHands = false;
    bool DisablePushNotification = false;
    bool EnableRateUs = true;
    /// Empty for the game's own store page.
    std::string RateUsLink;
    bool FreeAllChampionsChallenge = false;
    bool ForceLowActorsStarRoadMap = false;
    bool SendSceneAnalytcsData = true;
    bool DisableSocial = false;
    bool DisableAnalytics = false;
    /// For a device whose language the game does not speak.
    std::string DefaultLanguage;
    std::string AttributionDevKey;
    /// The edition that never talks to the service.
    bool OfflineMode = false;
    bool DisableMonetization = false;

    ND_FIELDS(BackendEnvironment, _SpectacleMode, DisableEnergy, SpectacleActor, TutorialSceneToPlay,
              _OfflineSpectacleMode, AutomaticQualityChecker, AverageFPS, AverageFPSTimer, maxWaitTime,
              SceneToGoAfterTutorial, DisableAds, DisableLeaderboards, DisablePromoBanner, EnableTouchSide,
              RemoveTutorialTapHands, DisablePushNotification, EnableRateUs, RateUsLink, FreeAllChampionsChallenge,
              ForceLowActorsStarRoadMap, SendSceneAnalytcsData, DisableSocial, DisableAnalytics, DefaultLanguage,
              AttributionDevKey, OfflineMode, DisableMonetization)

    /// The title to log in to.
    std::string GetBackendId() const;

    bool operator==(const AppEventsData&) const = default;
};

} // namespace QovGameLogic
