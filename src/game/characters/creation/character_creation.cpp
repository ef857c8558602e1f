#include "game/characters/creation/character_creation.h"

#include "engine/ui/input_field.h"
#include "game/app/edition/app_events_controller.h"
#include "game/app/transition/loading_controller.h"
#include "game/backend/backend_controller.h"
#include "game/backend/connection_alert.h"
#include "game/backend/network_manager.h"
#include "game/backend/player/player_sync.h"
#include "game/characters/figure.h"
#include "game/characters/shop/shop_camera.h"
#include "game/data/game_settings.h"
#include "game/modes/challenges/name_randomizer.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/analytics/enhance_controller.h"
#include "game/ui/camera/camera_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/sound/sound_manager.h"
#include "platform/preferences.h"
#include "protocol/display_name.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;

/// 0 once a name has been entered, and again after the consent; 1 after the service's answer, whichever it was.
constexpr const char* FirstTimePreference = "firstTimePlayer";
/// Tells a 1 that was followed by a saved character from a 1 after a refused name.
constexpr const char* SavedPreference = "characterSaved";

/// The alert's localization keys are this with "Title" and "Text". Empty for a good name.
std::string_view ComplaintAbout(const std::string& name) {
    if (Utf8::Length(name) < protocol::ShortestName) return "NameLengthAlert";
    if (Utf8::Length(name) > protocol::LongestName) return "LongNameAlert";
    return name == "YOUR NAME" ? "SetNameAlert" : "";
}

void Complain(std::string_view alert) {
    AlertBox::Alert(Localized(Format("{}Title", alert)), Localized(Format("{}Text", alert), protocol::LongestName));
}

void OpenTutorial() {
    TutorialManager::autoInit = true;
    LoadingController::AnimationIn("Tutorial");
}

} // namespace

bool CharacterCreation::IsDone() {
    return Preferences::GetInt(FirstTimePreference, 1) == 0 || Preferences::HasKey(SavedPreference);
}

void CharacterCreation::GoOnToTutorial() {
    const int whenUnknown = AppEventsController::SpectacleMode() ? 0 : 1;
    if (Preferences::GetInt(FirstTimePreference, whenUnknown) == 0) return OpenTutorial();
    // A player who quit at the consent, or whose record of it is lost, comes here from the intro, under the overlay.
    LoadingController::AnimationOut();
    EnhanceController::CallGDPR(OpenTutorial);
}

void CharacterCreation::PresentCharacter() {
    m_suggestedName = NameRandomizer::GetMeAName();
    initialSettingsNameInput->SetValue(m_suggestedName);
    CameraController::MoveToCustomPosition(ShopCamera::Base);
    LoadingController::AnimationOut();
    SoundManager::instance()->StopAdditiveMusic();

    if (AppEventsController::SpectacleMode()) {
        HandleSpectableMode();
    } else {
        GameSettings::user->cosmeticProfile = NameRandomizer::GenerateCustomization();
        UpdateCharacter();
    }
    AnalyticsController::OnBoardEvent("CreateCharacter", "10");
}

void CharacterCreation::HandleSpectableMode() {
    WhatsYourNameObj->SetActive(true);
    changeCharacterPanel->SetActive(false);
    shopCharacter = CreateActorModel(EnumName(AppEventsController::Settings().SpectacleActor));
    shopCharacter->SetEuler({0, 180, 0});
}

/// The suggested name makes way for typing, and comes back when nothing was typed.
void CharacterCreation::Update() {
    InputField& input = *initialSettingsNameInput;
    if (input.IsFocused() == m_wasTyping) return;
    m_wasTyping = !m_wasTyping;
    if (m_wasTyping && input.Value() == m_suggestedName) input.SetValue("");
    if (!m_wasTyping && input.Value().empty()) input.SetValue(m_suggestedName);
}

void CharacterCreation::CloseInitialSettingScreen() {
    if (!shopCharacter) return;
    const std::string name = Trim(initialSettingsNameInput->Value());
    if (const std::string_view complaint = ComplaintAbout(name); !complaint.empty()) return Complain(complaint);

    Preferences::SetInt(FirstTimePreference, 0);
    GameSettings::user->name = name;
    if (!AppEventsController::SpectacleMode()) GameSettings::user->cosmeticProfile = cosmeticProfile.Export();
    // The spectacle edition goes on offline when it has no service, and its players keep their names here.
    const bool keptHere = AppEventsController::OfflineMode() || AppEventsController::OfflineSpectacleMode() ||
                          (AppEventsController::SpectacleMode() && !NetworkManager::instance()->IsConnected());
    if (!keptHere) return UpdateUserTitleName();

    GameSettings::SavePlayerName(name);
    if (AppEventsController::OfflineMode()) GameSettings::SaveData();
    GoToTutorial();
}

void CharacterCreation::UpdateUserTitleName() {
    m_waitingForLink = false;
    if (!NetworkManager::instance()->IsConnected()) return WaitForLink();
    const auto onError = Guard(this, [this](const ErrorReply& error) {
        if (OutcomeOf(error) == PurchaseOutcome::LinkLost) return WaitForLink();
        OnNameAnswered(Json(false));
    });
    BackendController::UpdatePlayerProfile(GameSettings::user->name, "", "", "", "",
                                           Bind(this, &CharacterCreation::OnNameAnswered), true, onError);
}

void CharacterCreation::WaitForLink() {
    // The screen and the name stay; the name goes again when the link is back, or when the player confirms again.
    m_waitingForLink = true;
    ConnectionAlert::Show({});
    NetworkManager& network = *NetworkManager::instance();
    network.OnChangeConnection.RemoveOwner(this);
    network.OnChangeConnection.Add(this, [this](NetworkManager::ConnectionStates state) {
        if (state == NetworkManager::ConnectionStates::Connected && m_waitingForLink) UpdateUserTitleName();
    });
}

void CharacterCreation::OnNameAnswered(const Json& accepted) {
    // After a time-out the player has already been told.
    if (accepted.IsNull()) return;
    Preferences::SetInt(FirstTimePreference, 1);
    if (!accepted.AsBool()) return Complain("ErrorSaveNameAlert");
    PlayerSync::SaveCosmetics(Bind(this, &CharacterCreation::GoToTutorial), true);
}

void CharacterCreation::GoToTutorial() {
    Preferences::SetInt(SavedPreference, 1);
    Preferences::Save();
    if (AppEventsController::OfflineMode()) return OpenTutorial();
    AnalyticsController::OnBoardEvent("FinishCreateCharacter", "11");
    EnhanceController::CallGDPR(Guard(this, OpenTutorial));
}

} // namespace QovGameLogic
