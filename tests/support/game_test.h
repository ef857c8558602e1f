#pragma once

#include <gtest/gtest.h>

#include "game/prelude.h"

#include "base/files.h"
#include "driver/driver.h"
#include "game/app/boot.h"
#include "game/app/start_up/mock_data.h"
#include "game/backend/client/service_client.h"
#include "game/data/game_settings.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "platform/backend/service_link.h"

namespace QovGameLogic {

/// The real game on a virtual clock, with a fresh data folder and the built-in service.
///
///     TEST_F(StoreTest, SellsGems) {      // using StoreTest = GameTest;
///         Start();
///         Open("StoreMenu");
///         driver.Tap("BuyButton");
///         Settle();
///     }
class GameTest : public testing::Test {
protected:
    /// An empty scene in which a test has the game to itself.
    static constexpr const char* Stage = "TestStage";

    /// Boots to a new player's loaded profile and cards, on the stage.
    void Start(std::string edition = "online") {
        Launch({.edition = std::move(edition), .firstScene = Stage});
        Scenes::LoadAdditive("InitialSettings");
        driver.Until("start-up", [] { return MockData::alreadyLoaded; });
        Settle();
    }

    /// Only boots: nothing is loaded yet.
    void Launch(LaunchOptions options = {}) {
        static const SceneRegistration stage{Stage, [](Scene&) {}};
        WallClock::Freeze(DateTime{2027, 3, 10, 12});
        if (options.dataFolder.empty()) options.dataFolder = folder.Root();
        options.seed = 1;
        options.lessons = lessons;
        options.lockStep = options.development = true;
        Boot(options);
        driver.Step();
    }

    /// Steps until no request and no scene change is under way.
    void Settle() {
        driver.Step();
        driver.Until("the replies", [] { return platform::ServiceLink::IsIdle() && !Scenes::HasWaitingRequests(); });
    }

    void Open(std::string scene, LoadMode mode = LoadMode::Additive) {
        Scenes::Load(std::move(scene), mode);
        Settle();
    }

    /// Calls a server function as the player, behind the game's back. Null after an error reply.
    static Json Call(std::string_view function, const Json& argument = {}) {
        return ServiceClient::Exchange(protocol::FunctionPath(function), argument)["result"];
    }

    /// Level 3 on both sides, as the two star lessons give it: the first lesson fills the first bar, and won matches
    /// the second. The service counts season points from there.
    static void PassLessonLevels() {
        const Json win =
            Json::Object({{"actorItemId", 0}, {"trainingMode", "commonTraining"}, {"trainingType", "levelUp"}});
        const Json match = Json::Parse(R"({"ObjectID": "bot", "challenger": {"score": 0}, "tricklist": [46],
                                           "challenged": {"mementos": [1, 1, 1], "score": 100}})");
        Call("TutorialSetExp");
        for (int level = Call("GetProfile")["level"].AsInt(); level < 3; ++level) {
            const int bar = GameSettings::GetPlayerProgressionByLevel(level)->xp;
            for (int played = 0; played < 5 && Call("GetProfile")["xp"].AsInt() < bar; ++played)
                Call("AnswerChallenge", match);
            Call("PlayerLevelUp", win);
        }
        GameSettings::user->SetLevel(3);
        // The lessons' bags paid out behind the game's back.
        GameSettings::coins = ServerBalance("SC");
        GameSettings::gems = ServerBalance("HC");
    }

    /// What the service holds of "SC", "HC" or "ED".
    static int ServerBalance(std::string_view currency) {
        return ServiceClient::Exchange(protocol::Route::Inventory, Json::Object())["VirtualCurrency"][currency].AsInt();
    }

    void TearDown() override { Application::Shutdown(); }

    /// Set it before the start, for a player who is to be taught.
    bool lessons = false;
    Files::TemporaryFolder folder;
    driving::Driver driver;
};

} // namespace QovGameLogic
