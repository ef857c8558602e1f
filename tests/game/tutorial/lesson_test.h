#pragma once

#include <gmock/gmock.h>

#include "driver/guide/settle.h"
#include "driver/screen_reader.h"
#include "game/ui/localization/localization_manager.h"
#include "support/game_test.h"

namespace QovGameLogic {

/// A new player on an empty stage, with the lessons switched on.
class LessonTest : public GameTest {
protected:
    using Names = std::vector<std::string>;
    struct Caller : Component {};

    void SetUp() override {
        lessons = true;
        Start();
        caller = Node::CreatePersistent("Caller").Add<Caller>();
    }

    static bool Says(const std::string& key) { return driving::Screen::ShowsText(Localized(key)); }
    static bool Played(const std::string& name) { return TutorialManager::IsTutorialAlreadyPlayed(name); }

    /// Reads the line, then taps anywhere.
    void GoOn() {
        driver.Wait(0.6f);
        driver.TapAt({ScreenWidth / 2, ScreenHeight / 2});
    }

    Ref<Component> caller;
};

} // namespace QovGameLogic
