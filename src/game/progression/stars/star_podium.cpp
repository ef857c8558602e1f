/*
 * Builds the stepped platform under a presented star from three lathe-turned discs, and works out
 * how large a view of it is drawn on the current screen. The two functions share no state.
 */
#include "game/progression/stars/star_podium.h"

#include <algorithm>

#include "engine/core/screen_shape.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/kit/theme.h"

namespace QovGameLogic {

void AddStarPodium(Node& parent) {
    constexpr int Sides = 48;
    // The top lies just under the origin, so that a figure's shadow shows on it.
    constexpr float Top = -0.006f;
    const auto addDisc = [&parent](const char* name, float radius, float bottom, float top, Color color) {
        constexpr float Bevel = 0.012f;
        // The profile runs from the axis along the underside, up the side, over the bevel and back
        // to the axis.
        Mesh disc = Shapes::Lathe({{0, bottom},
                                   {radius, bottom},
                                   {radius, top - Bevel},
                                   {radius - Bevel, top},
                                   {radius - 2 * Bevel, top},
                                   {0, top}},
                                  Sides);
        AddMesh(parent, name, Share(disc.Paint(color)), Material::Create(Shaders::Toon));
    };
    // Each disc begins at the height where the one below ends, -0.08 and then -0.03, and is
    // narrower, so its neighbour shows as a step.
    addDisc("PodiumBase", 0.74f, -0.2f, -0.08f, kit::PanelColor);
    addDisc("PodiumRim", 0.68f, -0.08f, -0.03f, kit::Volt);
    addDisc("PodiumTop", 0.63f, -0.03f, Top, kit::Violet);
}

PodiumView LayOutPodiumView(float bottom, float drawn, float room) {
    // Larger, the podium's base would reach the screen's sides.
    constexpr float LargestScale = 1.4f;
    const SafeInsets safe = ScreenShape::Safe();
    const float width = ScreenShape::Width() - safe.left - safe.right;
    // A view drawn 400 high with 500 of room gets 1.25; with 800 it stops at 1.4, and with 300 it
    // stays at 1. `drawn` must not be zero.
    const float scale = std::clamp(room / drawn, 1.0f, LargestScale);
    return {scale, Place::Bottom(bottom, width * scale, drawn * scale)};
}

} // namespace QovGameLogic
