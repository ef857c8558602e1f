#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Runs actions from any thread on the main thread, and hosts the routines that must outlive their scene.
class Dispatcher : public Component {
public:
    Dispatcher();

    /// Never null: made on first use, and kept across scenes. Main thread only.
    static Dispatcher* Instance();

    /// At once on the main thread, otherwise in the next frame. Dropped when there is no dispatcher.
    static void InvokeAsync(Action action);
    /// The same, but waits until the action has run or the dispatcher is gone.
    static void Invoke(Action action);
    static bool isMainThread();

    void Wake() override;
    void OnDestroy() override;
    void OnQuit() override { OnDestroy(); }
};

} // namespace QovGameLogic
