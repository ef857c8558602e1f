/*
 * Shows the news scene once for each version number and keeps the caller's callback until the
 * button is pressed.
 */
#include "game/app/news/new_star_modal_controller.h"

#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

constexpr const char* SceneName = "NewestUpdates";

} // namespace

void NewStarModalController::Show(Action callback) {
    using platform::Preferences;
    if (Preferences::GetInt(newStarVersionKey) == newStarVersion) return callback ? callback() : void();
    // Stored before the scene loads, so leaving the game with the screen open does not bring it
    // back.
    Preferences::SetInt(newStarVersionKey, newStarVersion);
    Preferences::Save();
    m_callback = std::move(callback);
    Scenes::LoadAdditive(SceneName);
}

void NewStarModalController::Hide() {
    if (Scenes::IsPresent(SceneName)) Scenes::Unload(SceneName);
}

void NewStarModalController::OnClick() {
    // Emptied before the call, so that a callback may set a new one through Show.
    const Action callback = std::exchange(m_callback, nullptr);
    callback ? callback() : Hide();
}

} // namespace QovGameLogic
