/*
 * Creates a loading screen from a template on request and destroys it again, holding on to the one
 * shown last.
 */
#pragma once

#include "game/prelude.h"

#include "engine/ui/canvas.h"
#include "game/sceneling_singleton.h"

namespace QovGameLogic {

/// Keeps a plain loading screen at hand across scenes.
class PersistenceController : public ScenelingSingleton<PersistenceController> {
public:
    void Wake() override {
        if (Instance() != this) node().Destroy();
    }

    // The new screen becomes a child of the canvas that is found. Without a canvas or a template
    // nothing happens.
    void ShowLoadingScreen() {
        if (const Canvas* canvas = FindComponent<Canvas>(); canvas && loadingScreenTemplate)
            m_loadingScreen = loadingScreenTemplate(canvas->node());
    }
    void HideLoadingScreen() {
        if (m_loadingScreen) m_loadingScreen->Destroy();
    }

    std::function<Node&(Node& parent)> loadingScreenTemplate;

private:
    Ref<Node> m_loadingScreen;
};

} // namespace QovGameLogic
