#include <gmock/gmock.h>

#include "driver/command.h"
#include "support/game_test.h"

// The whole game set up and taken down more than once in one process, as the driver's restart and the tests do.
namespace QovGameLogic {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class RunAgainTest : public GameTest {
protected:
    /// A new player's state in the store, once the game has settled, without the player's random id.
    Json PlayANewPlayer(const Files::Path& data) {
        Launch({.dataFolder = data, .firstScene = Stage});
        Scenes::LoadAdditive("InitialSettings");
        driver.Until("start-up", [] { return MockData::alreadyLoaded; });
        Open("StoreMenu");
        Json state = driving::CurrentState();
        state.Remove("player");
        return state;
    }
};

TEST_F(RunAgainTest, AShutdownLeavesNothingOfTheRunAndTheNextRunStartsAsTheFirstDid) {
    const Json first = PlayANewPlayer(folder.Root());
    for (const char* part : {"game_settings.h", "service_link.cpp", "data_folder.cpp", "preferences.cpp"}) {
        EXPECT_THAT(ProcessState::Changed(), Contains(HasSubstr(part)));
    }
    Application::Shutdown();
    EXPECT_THAT(ProcessState::Changed(), IsEmpty());
    EXPECT_THAT(Scenes::Persistent().Roots(), IsEmpty());

    const Files::TemporaryFolder another;
    EXPECT_EQ(PlayANewPlayer(another.Root()).Dump(), first.Dump());
}

} // namespace
} // namespace QovGameLogic
