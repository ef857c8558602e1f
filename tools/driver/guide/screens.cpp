// The screens that a player gets past with a tap or two.

#include "driver/guide/settle.h"
#include "driver/screen_reader.h"
#include "engine/ui/control.h"
#include "game/app/widgets/android_back_button.h"

namespace QovGameLogic::driving {
namespace {

/// Buttons that lead on or away and cost nothing. Of several on one screen, the first named here is pressed.
constexpr const char* WaysOn[] = {"BotaoOk",       "BotaoNao",       "NewStarsButton", "NewVersionButton",
                                  "ConfirmButton", "LaterButton",    "StartButton",    "SkipButton",
                                  "MenuButton",    "ContinueButton", "NextButton",     "ResumeButton"};
constexpr const char* WaysBack[] = {"CloseButton", "BackButton",      "HomeButton",
                                    "PlayTab",     "RanksBackButton", "BestRunsBackButton"};

template <std::size_t Count>
bool TapFirstOf(Driver& driver, const char* const (&names)[Count], std::string_view passedOver = {}) {
    const std::vector<Control*> targets = Screen::Targets();
    for (const char* name : names) {
        for (const Control* control : targets) {
            if (control->node().name == name && name != passedOver) return driver.TryTap(name);
        }
    }
    return false;
}

/// A next button beside a previous one pages through a list, round and round, and leads nowhere.
bool TapOnward(Driver& driver) {
    return TapFirstOf(driver, WaysOn, Screen::Reach("PreviousButton") ? "NextButton" : "");
}

bool GiveConsent(Driver& driver) {
    if (!Screen::Reach("AgeDropdown")) return false;
    for (const char* target : {"AgeDropdown", "18", "AcceptButton"}) driver.Tap(target);
    return true;
}

/// The last resort, for a screen whose way out has a name of its own.
bool PressBack(Driver& driver) {
    // The cups' screen stands in for the menu, and the rankings open over it from a player's profile.
    const bool overMenus = Scenes::IsLoaded("MainMenu") || Scenes::IsLoaded("EventsScene");
    if (!overMenus || Screen::Reach("PlayButton") || Scenes::IsPresent("Tutorial")) return false;
    for (const Control* control : Screen::Targets()) {
        if (!control->node().Get<AndroidBackButton>()) continue;
        driver.PressKey(Key::Back);
        return true;
    }
    return false;
}

const ObstacleRegistration backKey{-10, PressBack};
const ObstacleRegistration consent{20, GiveConsent};
const ObstacleRegistration onward{10, TapOnward};
const ObstacleRegistration backward{0, [](Driver& driver) { return TapFirstOf(driver, WaysBack); }};

} // namespace
} // namespace QovGameLogic::driving
