/*
 * Checks the queue that WindowTurns keeps, using a menu scene and an overlay scene loaded on top
 * of it. The openers handed to WindowTurns::Open write their name to one shared list before they
 * load the window, so that list tells which have run and in what order. A turn passes on once the
 * window scene is unloaded and the game has settled, which is why closing and settling come in
 * pairs.
 */
#include "game/ui/shell/window_turns.h"
#include "game/kit/kit.h"
#include "game/kit/views/takes_turns.h"
#include "support/game_test.h"

namespace QovGameLogic {
namespace {

const SceneRegistration menu{"TurnsMenu", [](Scene& scene) { kit::Screen(scene, {.name = "Menu"}); }};
const SceneRegistration window{
    "TurnsWindow",
    [](Scene& scene) { kit::Screen(scene, {.name = "Window", .order = kit::Order::Overlay}).Add<kit::TakesTurns>(); }};

class WindowTurnsTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        Scenes::Load("TurnsMenu");
        Settle();
    }

    /// Opens a window, as an announcement does, and notes that it did.
    Action OpenWindow(std::string name) {
        // The action owns its name, since it may run long after OpenWindow has returned; the
        // fixture it points to must outlive it.
        return [this, name = std::move(name)] {
            opened.push_back(name);
            Scenes::LoadAdditive("TurnsWindow");
        };
    }

    static void CloseWindow() { Scenes::Unload("TurnsWindow"); }

    std::vector<std::string> opened;
};

TEST_F(WindowTurnsTest, EachWindowWaitsUntilTheOneBeforeHasClosed) {
    WindowTurns::Open(OpenWindow("bag"));
    WindowTurns::Open(OpenWindow("season"));
    WindowTurns::Open(OpenWindow("new mode"));
    Settle();
    EXPECT_EQ(opened, std::vector<std::string>{"bag"});
    CloseWindow();
    Settle();
    EXPECT_EQ(opened, (std::vector<std::string>{"bag", "season"}));
    CloseWindow();
    Settle();
    CloseWindow();
    Settle();
    EXPECT_EQ(opened, (std::vector<std::string>{"bag", "season", "new mode"}));
    EXPECT_FALSE(WindowTurns::AnyOnShow());
}

TEST_F(WindowTurnsTest, OneThatFindsNothingOnShowOpensAtOnce) {
    WindowTurns::Open(OpenWindow("announcement"));
    // There is no Settle before this check, so the opener has to run within Open itself.
    EXPECT_EQ(opened, std::vector<std::string>{"announcement"});
}

TEST_F(WindowTurnsTest, WhatWaitsIsDroppedWhenAScreenReplacesAllOthers) {
    WindowTurns::Open(OpenWindow("bag"));
    WindowTurns::Open(OpenWindow("season"));
    // Load takes the bag's window away without CloseWindow, and that must not count as the
    // season's turn.
    Scenes::Load("TurnsMenu");
    Settle();
    EXPECT_EQ(opened, std::vector<std::string>{"bag"});
}

} // namespace
} // namespace QovGameLogic
