/*
 * Exercises work that crosses threads and scenes: actions passed from a worker to the main thread,
 * a coroutine that continues through a scene load, and a component found or made on request.
 * Frames pass by explicit Application::Step calls, so each test decides how much game time goes by
 * before it looks.
 */
#include "game/backend/dispatcher.h"
#include "game/backend/run.h"

#include <atomic>
#include <thread>

namespace QovGameLogic {
namespace {

TEST(Dispatcher, RunsAWorkersActionsInOrderOnTheMainThread) {
    std::string order;
    // Invoked before the first Instance call, this action must not run: the final order is exactly
    // "ab".
    Dispatcher::Invoke([&] { order += "dropped"; });
    Dispatcher::Instance();

    std::atomic<bool> finished = false;
    const std::jthread worker([&] {
        Dispatcher::InvokeAsync([&] { order += Dispatcher::isMainThread() ? "a" : "?"; });
        // Invoke returns once its action has run, so the worker can read order right after it. The
        // main thread must keep stepping meanwhile, or the worker would wait forever.
        Dispatcher::Invoke([&] { order += "b"; });
        EXPECT_EQ(order, "ab");
        finished = true;
    });
    while (!finished) Application::Step(0.02f);
}

Routine WaitASecond() {
    co_await Seconds(1);
}

TEST(Run, OutlivesTheScene) {
    const SceneRegistration registration{"Elsewhere", [](Scene&) {}};
    const auto run = QovGameLogic::Run::Coroutine(WaitASecond());
    Scenes::Load("Elsewhere");
    // 40 steps of 0.02 s make 0.8 s, short of the second; 20 more make 1.2 s.
    for (int i = 0; i < 40; ++i) Application::Step(0.02f);
    EXPECT_FALSE(run.isDone());
    for (int i = 0; i < 20; ++i) Application::Step(0.02f);
    EXPECT_TRUE(run.isDone());
    EXPECT_TRUE(FindNode("CoroutineHelper"));
}

TEST(ScenelingSingleton, TakesTheOneInTheSceneAndMakesAnotherOnlyOnceThatIsGone) {
    const SceneRegistration registration{"Holder",
                                         [](Scene& scene) { scene.AddRoot("Placed").Add<CoroutineHelper>(); }};
    Scenes::Load("Holder");
    Application::Step(0.02f);
    CoroutineHelper* placed = CoroutineHelper::Instance();
    EXPECT_EQ(placed->node().name, "Placed");
    EXPECT_EQ(CoroutineHelper::Instance(), placed);
    EXPECT_FALSE(FindNode("CoroutineHelper"));

    placed->node().Destroy();
    Application::Step(0.02f);
    EXPECT_EQ(CoroutineHelper::Instance()->node().name, "CoroutineHelper");
}

} // namespace
} // namespace QovGameLogic
