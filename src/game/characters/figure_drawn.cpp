/*
 * Shows or hides a figure through its mesh renderers alone, so that its nodes stay active.
 */
#include "game/characters/figure_drawn.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"

namespace QovGameLogic {

void ShowFigure(Node& figure, bool shown) {
    // Inactive pieces are switched too, so one that is activated later obeys the last call.
    for (MeshRenderer* renderer : figure.GetAllInChildren<MeshRenderer>(Inactive::Include)) renderer->SetEnabled(shown);
}

bool IsFigureDrawn(const Node& figure) {
    if (!figure.IsActiveInHierarchy()) return false;
    const std::vector<MeshRenderer*> renderers = figure.GetAllInChildren<MeshRenderer>();
    return std::any_of(renderers.begin(), renderers.end(), [](const MeshRenderer* each) { return each->IsEnabled(); });
}

} // namespace QovGameLogic
