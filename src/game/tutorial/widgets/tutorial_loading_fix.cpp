/*
 * Brings up a loading canvas and fires its animator's trigger when a scene named in the first list
 * unloads, then hides it once a scene named in the second list has loaded.
 */
#include "game/tutorial/widgets/tutorial_loading_fix.h"

#include <algorithm>

#include "engine/animation/animator.h"

namespace QovGameLogic {

void TutorialLoadingFix::Wake() {
    Scenes::OnUnloaded().Add(this, [this](const std::string& scene) {
        if (!m_loadingCanvas || std::count(ActiveList.begin(), ActiveList.end(), scene) == 0) return;
        m_loadingCanvas->SetActive(true);
        m_loading->SetTrigger("callstop");
    });
    Scenes::OnLoaded().Add(this, [this](const std::string& scene, LoadMode) {
        if (m_loadingCanvas && std::count(DesactivateList.begin(), DesactivateList.end(), scene) > 0)
            m_loadingCanvas->SetActive(false);
    });
}

} // namespace QovGameLogic
