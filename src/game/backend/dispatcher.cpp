/*
 * Hands actions to the main thread: a call made there runs them directly, one from elsewhere posts
 * them to the Mailbox. The constructor records its own thread as the main one, so a Dispatcher
 * must be made there. Other threads go by the atomics and leave theInstance alone.
 */
#include "game/backend/dispatcher.h"

#include "engine/core/mailbox.h"

#include <atomic>
#include <thread>

namespace QovGameLogic {
namespace {

Ref<Dispatcher> theInstance;
/// What other threads may know of theInstance.
std::atomic<bool> instanceExists = false;
std::atomic<std::thread::id> mainThread;
const StartState instanceAtStart{[] {
                                     theInstance = nullptr;
                                     instanceExists = false;
                                     mainThread = std::thread::id{};
                                 },
                                 [] { return !theInstance && !instanceExists && mainThread == std::thread::id{}; }};

} // namespace

Dispatcher::Dispatcher() {
    mainThread = std::this_thread::get_id();
    // A further Dispatcher refreshes mainThread but does not replace the first instance.
    if (theInstance) return;
    theInstance = this;
    instanceExists = true;
}

Dispatcher* Dispatcher::Instance() {
    return theInstance ? theInstance.Get() : &Node::CreatePersistent("Dispatacher").Add<Dispatcher>();
}

void Dispatcher::InvokeAsync(Action action) {
    if (!instanceExists) return Log::Error("No Dispatcher exists in the scene. Actions will not be invoked!");
    if (isMainThread()) return action();
    Mailbox::Post(std::move(action));
}

void Dispatcher::Invoke(Action action) {
    // Shared, because the wait below can end with the dispatcher while a posted action still holds
    // the flag.
    const auto done = std::make_shared<std::atomic<bool>>(false);
    InvokeAsync([action = std::move(action), done] {
        Contain(nullptr, action);
        *done = true;
    });
    while (!*done && instanceExists) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

bool Dispatcher::isMainThread() {
    return mainThread == std::this_thread::get_id();
}

void Dispatcher::Wake() {
    node().MakePersistent();
}

void Dispatcher::OnDestroy() {
    // Ends the waits in Invoke, which a Dispatcher that never became the instance must not do.
    if (theInstance.Is(this)) instanceExists = false;
}

} // namespace QovGameLogic
