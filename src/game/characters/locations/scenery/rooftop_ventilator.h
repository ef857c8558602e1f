#pragma once

#include <array>

namespace QovGameLogic {

/// Where the rooftop's ventilator stands, a box on the floor to the star's left with two fans in its front, in metres.
struct RooftopVentilator {
    /// Its left side, across from the star, and how far behind the star its front stands.
    static constexpr float Left = -4.6f, Front = 2.3f;
    /// Its fans' hubs: across from its left side, and up from the floor.
    static constexpr std::array Fans{0.35f, 0.95f};
    static constexpr float FansHeight = 0.38f;
    /// Round a fan's hub: its iron disc, and as far as its blades reach.
    static constexpr float Disc = 0.25f, BladeReach = 0.21f;
};

} // namespace QovGameLogic
