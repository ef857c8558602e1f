/*
 * Decides when to ask for a rating, at most twice, and passes the consent request on to the logo
 * screen. Two stored keys carry the rating's state from one run to the next.
 */
#include "game/ui/analytics/enhance_controller.h"

#include "game/app/edition/app_events_controller.h"
#include "game/app/start_up/logo_screen.h"
#include "game/ui/shell/rate_game_controller.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;

constexpr int FirstPromptLevel = 4;
constexpr int SecondPromptLevel = 15;
constexpr const char* AnswerKey = "lastRateQuestionLevel";
constexpr const char* SecondPromptKey = "ltq";
constexpr int AskAgainLater = 1;
constexpr int Asked = -1;

} // namespace

void EnhanceController::CallGDPR(std::function<void()> callback) {
    LogoScreen::ShowGDPR(std::move(callback));
}

void EnhanceController::CallRateThisGame(int playerLevel) {
    if (playerLevel < FirstPromptLevel || !AppEventsController::Settings().EnableRateUs) return;
    if (Preferences::HasKey(SecondPromptKey)) return;
    if (Preferences::HasKey(AnswerKey)) {
        // The second prompt needs exactly level 15 and a stored answer of 1. Its own key, written
        // below, then stops further prompts at the check above.
        if (playerLevel != SecondPromptLevel || Preferences::GetInt(AnswerKey) != AskAgainLater) return;
        Preferences::SetInt(SecondPromptKey, 0);
    }
    // Stored before the prompt opens, so closing the game without an answer still counts as asked.
    Preferences::SetInt(AnswerKey, Asked);
    Preferences::Save();
    RateGameController::Show();
}

} // namespace QovGameLogic
