#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/paint/affine.h"
#include "engine/paint/area.h"
#include "engine/paint/draw_list.h"
#include "engine/paint/image_style.h"
#include "engine/paint/shape_style.h"
#include "engine/paint/text_style.h"

namespace nd {

class Sprite;
struct TextLayout;

/// Records flat drawing into a list that can be drawn later. It needs no GL.
/// Coordinates run right and DOWN. Angles are degrees, clockwise from twelve o'clock.
class Painter {
public:
    /// The density of the target decides how wide a smoothed edge is.
    explicit Painter(float pixelsPerPoint = 0.5f);
    /// Starts an empty list in the memory of the last one.
    void Reset(float pixelsPerPoint);
    const DrawList& List() const { return m_list; }
    /// The texts written since the last reset, in order, as they were given.
    const std::vector<std::string>& Written() const { return m_written; }

    /// Remembers the transform, the colouring and the clip, for `Restore` to bring back.
    void Save();
    void Restore();

    void Transform(const Affine& transform);
    void Translate(Vec2 offset);
    void Scale(float factor);
    void Scale(Vec2 factors);
    /// Scales around a point.
    void Scale(float factor, Vec2 pivot);
    void Rotate(float degrees);
    /// Multiplies everything drawn from here on.
    void Fade(float alpha);
    void Tint(Color color);
    /// 0 keeps colours, 1 leaves greys.
    void Desaturate(float amount);
    /// Narrows the clip. Its edge is not smoothed, so put a border over a rounded one.
    void Clip(Area area, float radius = 0);
    /// False when nothing inside the area could show.
    bool Sees(Area area) const;

    void Box(Area area, const ShapeStyle& style);
    void Circle(Vec2 centre, float radius, const ShapeStyle& style);
    void Ellipse(Vec2 centre, Vec2 radii, const ShapeStyle& style);
    /// Any outline that does not cross itself.
    void Polygon(std::span<const Vec2> points, const ShapeStyle& style);
    void Polygon(std::initializer_list<Vec2> points, const ShapeStyle& style);
    void Line(Vec2 from, Vec2 to, float width, Color color);
    void Polyline(std::span<const Vec2> points, float width, Color color);
    void Polyline(std::initializer_list<Vec2> points, float width, Color color);
    void Ring(Vec2 centre, float radius, float width, Color color);
    void Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width, Color color);
    /// A disc whose colours run from the centre outward.
    void RadialGradient(Vec2 centre, float radius, const Fill& fill);
    /// Light that fades to nothing at `radius`.
    void Glow(Vec2 centre, float radius, Color color);
    /// Wedges around a point, whose colours run from the centre outward.
    void Rays(Vec2 centre, float radius, int count, float turnDegrees, const Fill& fill);

    void Image(const Sprite& sprite, Area area, const ImageStyle& style = {});
    void Text(std::string_view text, Area area, const TextStyle& style);
    /// One unbounded line, centred vertically on the point and beside it as the style's alignment says.
    void TextAt(std::string_view text, Vec2 point, const TextStyle& style);
    /// A text that was laid out earlier, for the area whose top left corner is given.
    void Text(const TextLayout& layout, Vec2 corner, const TextStyle& style);
    /// A pictogram of the icon font, by its name.
    void Icon(std::string_view name, Vec2 centre, float size, Color color, float outline = 0,
              Color outlineColor = {0, 0, 0, 1});
    void Emoji(std::string_view emoji, Vec2 centre, float size);

    /// The point at a distance and an angle from a centre.
    static Vec2 Polar(Vec2 centre, float radius, float degrees);

private:
    /// Keeps the points with `dot(normal, point) >= offset`.
    struct HalfPlane {
        Vec2 normal;
        float offset;
    };
    struct State {
        Affine transform;
        Vec4 tint{1};
        float grey = 0;
        std::size_t clipPlanes = 0;
    };
    /// A fill and the area that it spans.
    struct Wash {
        const Fill& fill;
        Area span;
    };
    using Quad = std::array<PaintVertex, 4>;

    Vec4 Shade(Color color) const;
    /// The side of one target pixel in the current coordinates.
    float Pixel() const;
    void ClipConvex(std::span<const Vec2> corners);
    void Emit(std::span<const PaintVertex> polygon, Shading shading, const std::shared_ptr<Texture>& texture = {});
    /// Colours a polygon from a gradient. A vertex brings its opacity in `color.a`.
    void EmitWashed(std::span<const PaintVertex> polygon, Shading shading, const Wash& wash);
    void UprightBox(Area area, const ShapeStyle& style);
    void FillOutline(std::span<const Vec2> points, const Fill& fill);
    void Stroke(std::span<const Vec2> points, bool closed, float width, Color color);
    void Ribbon(std::span<const Vec2> points, bool closed, float width, Color color);
    void PartialImage(const Sprite& sprite, Area placed, Area shown, const ImageStyle& style);
    void WholeImage(const Sprite& sprite, Area placed, Area shown, float radius);
    void Letters(const TextLayout& layout, Vec2 corner, float growth, Color color);

    DrawList m_list;
    std::vector<std::string> m_written;
    float m_pixelsPerPoint;
    State m_state;
    std::vector<State> m_saved;
    std::vector<HalfPlane> m_clip;
    std::vector<PaintVertex> m_polygon, m_band, m_scratch;
};

} // namespace nd
