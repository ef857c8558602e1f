/*
 * Shows one alert window at a time by loading its scene over the others and filling the view found
 * there. An accepted request moves the stage from Closed to Loading; a routine then waits its turn
 * and loads the scene, and the load callback moves on to Shown. A click on an answer runs its
 * callback, unloads the scene and returns the stage to Closed.
 */
#include "game/ui/alerts/alert_box.h"

#include "engine/time/routine_scheduler.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/alerts/alert_view.h"
#include "game/ui/modals/modal_message_controller.h"
#include "game/ui/sound/sound_manager.h"

namespace QovGameLogic {
namespace {

constexpr const char* SceneName = "AlertScreen";

enum class Stage { Closed, Loading, Shown };

Stage stage = Stage::Closed;
const StartState stageAtStart{stage};
Ref<AlertView> shownView;
const StartState shownViewAtStart{shownView};

void Answer(const Action& callback, const char* sound) {
    // A second click, on the same answer or another, finds the stage Closed and does nothing, so
    // one alert gives one answer.
    if (stage != Stage::Shown) return;
    if (callback) Contain(nullptr, callback);
    SoundManager::instance()->PlaySound(sound);
    Scenes::Unload(SceneName);
    // Set after the callback has run, so a callback that calls Alert itself gets false.
    stage = Stage::Closed;
}

/// One window at a time: the alert waits for the coach's window to close, and counts as open meanwhile.
Routine Open(std::string title, std::string message, int modalType, Action cbok, Action cby, Action cbn,
             bool showGoodFeedback, AlertPicture picture) {
    while (ModalMessageController::IsWindowOnScreen()) co_await NextFrame();
    Scenes::LoadAdditive(SceneName).Then(Application::WholeRun(), [=] {
        shownView = FindComponent<AlertView>();
        // Set even when no view is found: Shown without a view counts as closed, so the next
        // request still gets through.
        stage = Stage::Shown;
        if (!shownView) return Log::Error("AlertBox: didn't find object Pannel");

        shownView->Show(title, message, modalType == AlertBox::ALERT_YN, picture);
        shownView->ok->onClick.Add(shownView, [cbok] { Answer(cbok, "ui_select"); });
        shownView->yes->onClick.Add(shownView, [cby] { Answer(cby, "ui_select"); });
        shownView->no->onClick.Add(shownView, [cbn] { Answer(cbn, "ui_return"); });
        SoundManager::instance()->PlaySound(showGoodFeedback ? "reward" : "ui_Alert");
    });
}

} // namespace

bool AlertBox::Alert(std::string title, std::string message, int modalType, Action cbok, Action cby, Action cbn,
                     bool showGoodFeedback, AlertPicture picture) {
    if (ModalAlertIsOpen()) return false;
    // Good news that names no picture of its own is no warning: it shows the mark of a perfect touch.
    if (showGoodFeedback && picture == AlertPicture::Notice) picture = AlertPicture::Success;
    Log::Info("AlertBox - Title: " + title + " | Message: " + message);
    // Set before the routine starts, so a request made while this one is still waiting is dropped.
    stage = Stage::Loading;
    RoutineScheduler::Start(Application::WholeRun(),
                            Open(std::move(title), std::move(message), modalType, std::move(cbok), std::move(cby),
                                 std::move(cbn), showGoodFeedback, picture));
    return true;
}

bool AlertBox::ModalAlertIsOpen() {
    return stage == Stage::Loading || (stage == Stage::Shown && shownView);
}

} // namespace QovGameLogic
