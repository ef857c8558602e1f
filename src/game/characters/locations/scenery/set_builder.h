#pragma once

#include "game/prelude.h"

#include "engine/math/curve.h"
#include "engine/render/mesh.h"
#include "game/characters/locations/scenery.h"

namespace QovGameLogic {

/// One colour, or a blend from the bottom of a shape to its top.
struct Fill {
    Fill(Color color) : bottom(color), top(color) {}
    Fill(Color bottom, Color top) : bottom(bottom), top(top) {}

    Color bottom, top;
};

/// A scenery is three meshes, so three draw calls, however much it shows.
struct SetMeshes {
    Mesh solid;
    /// Drawn in the order it was built: add far things first.
    Mesh seeThrough;
    Mesh light;
};

/// A plane to draw 2D shapes on, like a painted flat of a theatre. Shapes that overlap need a layer each (`Over`).
class Flat {
public:
    Flat(SetMeshes& meshes, Vec3 origin, Vec3 right, Vec3 up)
        : m_meshes(&meshes), m_origin(origin), m_right(right), m_up(up) {}

    /// The same plane, just in front of this one.
    Flat Over() const;
    /// The same plane with its origin moved and its units scaled.
    Flat At(Vec2 origin, float scale = 1) const;
    /// The same plane, whose shapes add light to what lies behind them.
    Flat AsLight() const;
    Vec3 Point(Vec2 at) const { return m_origin + m_right * at.x + m_up * at.y; }

    /// Every corner must be in plain view of the first.
    void Polygon(const std::vector<Vec2>& corners, Fill fill) const;
    void Rect(Vec2 bottomLeft, Vec2 size, Fill fill) const;
    void RoundedRect(Vec2 bottomLeft, Vec2 size, float radius, Fill fill) const;
    void Disc(Vec2 centre, float radius, Fill fill, int sides = 24) const;
    void Ring(Vec2 centre, float radius, float width, Color color, Vec2 degrees = {0, 360}) const;
    void Line(const std::vector<Vec2>& points, float width, Color color) const;
    void Star(Vec2 centre, float radius, Color color, int points = 5, float waist = 0.45f) const;
    /// A patch that fades from its centre to nothing.
    void Glow(Vec2 centre, Vec2 radii, Color color) const;

private:
    void Triangle(const std::array<Vec2, 3>& corners, const std::array<Color, 3>& colors) const;
    Mesh& MeshFor(bool opaque) const;

    SetMeshes* m_meshes;
    Vec3 m_origin, m_right, m_up;
    bool m_light = false;
};

/// Collects a scenery's shapes. The star stands at the origin on the floor y = 0, seen from near `Viewpoint` looking
/// along +z.
class SetBuilder {
public:
    static constexpr Vec3 Viewpoint{0, 0, -3};
    /// Degrees to either side that must be filled: the camera turns to summoned stars and zooms out.
    static constexpr float HalfSweep = 80;
    /// Where the floor ends, and half of its width.
    static constexpr float FloorBack = 3.2f, FloorHalfWidth = 26;

    explicit SetBuilder(TimeOfDay time) : m_night(time == TimeOfDay::Night) {}

    bool IsNight() const { return m_night; }
    Color Pick(std::uint32_t day, std::uint32_t night, float alpha = 1) const;
    /// A daylight colour, dimmed to moonlight at night.
    Color Lit(std::uint32_t day) const;
    /// The same sequence for every player and every visit.
    float Roll(float low = 0, float high = 1);

    /// Upright and square to the view, with the world's x and y.
    Flat Wall(float z);
    /// Level, with the world's x and z.
    Flat Ground(float y = 0);
    /// Upright and facing the viewpoint, `degrees` to the right of straight ahead.
    Flat Facing(float degrees, float distance);

    /// Colours by degrees above the horizon.
    void Sky(const Gradient& colors);
    /// The floor, with colours by z.
    void Floor(const Gradient& colors, float y = 0, float halfWidth = FloorHalfWidth);
    /// A model shaded in flat tones by the way its faces turn.
    void Solid(Mesh mesh, Fill fill);
    void Block(Vec3 low, Vec3 high, Fill fill);

    SetMeshes Finish() { return std::move(m_meshes); }

private:
    SetMeshes m_meshes;
    bool m_night;
    std::uint32_t m_dice = 12345;
};

} // namespace QovGameLogic
