/*
 * Draws one camera's meshes and canvases, either over the current viewport or into a texture. A
 * CameraPass gathers, culls and sorts the drawables when it is built, and Draw then works through
 * the two lists while using up the see-through one, so a pass serves for a single drawing.
 * DrawCamera picks between resolving samples straight into the window and going through a picture
 * that is composited afterwards. Meshes, canvases and the composite share the GL state, so each
 * step sets what it depends on.
 */
#include "engine/internal/gl/camera_pass.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/screen_shape.h"
#include "engine/internal/gl/gpu.h"
#include "engine/internal/gl/render_target.h"
#include "engine/paint/canvas_pass.h"
#include "engine/render/culling.h"
#include "engine/render/drawable.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/render/stage.h"
#include "engine/scene/look_up.h"
#include "engine/ui/canvas.h"

namespace nd::gl {
namespace {

/// Pictures are made once and then looked at closely, so they are smoothed at every quality level.
constexpr int PictureSamples = 4;

// The program is a pointer into the shader cache, whose map never moves its entries, so it stays
// valid until ReleaseContext empties the cache.
struct Entry {
    DrawItem item;
    const Program* program;
    int sortingOrder;
    float distance;
};

/// One camera's drawing: opaque things near to far, then see-through things and canvases far to near.
class CameraPass {
public:
    // The view is taken once, here, and Gather relies on it; changes to the camera, such as its
    // aspect, have to come before the pass is built.
    explicit CameraPass(Camera& camera) : m_camera(camera), m_view(camera.GetView()) { Gather(); }

    bool IsEmpty() const { return m_opaque.empty() && m_seeThrough.empty(); }

    void Draw(std::span<Canvas* const> canvases, glm::ivec2 pixels) {
        // glClear leaves the depth buffer alone while depth writes are off, and canvases and
        // translucent meshes turn them off.
        glDepthMask(GL_TRUE);
        ClearTo(m_camera.clear == Camera::Clear::Color ? m_camera.background : Color::Clear());
        for (const Entry& entry : m_opaque) DrawEntry(entry);
        for (const Entry& entry : m_opaque) DrawOutline(entry);
        for (Canvas* canvas : canvases) DrawWithWhatLiesBehind(*canvas, pixels);
        // No distance lies below the lowest float, so this draws everything still in the list.
        DrawSeeThroughBeyond(std::numeric_limits<float>::lowest());
        glDisable(GL_CULL_FACE);
    }

    // The colour is premultiplied to match the blending used throughout: red 1 at alpha 0.5 clears
    // to 0.5, 0, 0, 0.5.
    static void ClearTo(Color color) {
        glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

private:
    // Measured at the node's origin and not at the mesh's nearest point, so large meshes that
    // overlap are sorted by their origins.
    float DistanceOf(const Node& node) const { return (m_view.worldToView * Vec4(node.Position(), 1)).z; }

    void Gather() {
        const Stage* stage = Stage::Of(m_camera.node());
        for (Drawable* drawable : Instances<Drawable>::Active()) {
            const Node& node = drawable->node();
            if (!drawable->IsEnabled() || !drawable->material || !m_camera.Sees(node.layer)) continue;
            if (Stage::Of(node) != stage) continue;
            std::optional<DrawItem> item = drawable->ItemFor(m_view);
            if (item && !item->mesh->indices.empty()) Add(std::move(*item), drawable->sortingOrder, DistanceOf(node));
        }
        // The reverse of the see-through order: a higher sorting order comes first, then what is
        // nearer, so that the depth test can reject hidden pixels early.
        std::stable_sort(m_opaque.begin(), m_opaque.end(), [](const Entry& a, const Entry& b) {
            return std::pair(-a.sortingOrder, a.distance) < std::pair(-b.sortingOrder, b.distance);
        });
        // Each thing is blended over those before it. Order -1 at distance 2 comes first, then
        // order 0 at 9, then order 0 at 4.
        std::stable_sort(m_seeThrough.begin(), m_seeThrough.end(), [](const Entry& a, const Entry& b) {
            return std::pair(a.sortingOrder, -a.distance) < std::pair(b.sortingOrder, -b.distance);
        });
    }

    void Add(DrawItem item, int sortingOrder, float distance) {
        const Material& material = *item.material;
        const float opacity = material.GetFloat("_Opacity", 1);
        if (opacity <= 0) return;
        const Program& program = LoadShader(material.shader, material.GetTexture("_Texture") ? "" : "UNTEXTURED");
        // Out of sight, a mesh still costs the driver the work on each of its vertices.
        if (!MayBeSeen(item, m_view.projection * m_view.worldToView, Growth(program, material))) return;
        // Without a depth test a mesh writes no depth either, and opaque things drawn later would
        // paint over it, so it goes with the see-through ones.
        const bool opaque = !program.Source().translucent && opacity >= 1 && material.depthTest;
        (opaque ? m_opaque : m_seeThrough).push_back({std::move(item), &program, sortingOrder, distance});
    }

    /// How far the outline may stand out from the mesh, with room for the lift towards the camera.
    static float Growth(const Program& program, const Material& material) {
        if (!program.Source().outline) return 0;
        return 2 * std::max(material.GetFloat("_Outline", program.Source().Default("_Outline").x), 0.0f);
    }

    // Draws and removes in one go, relying on the predicate being asked once per entry, front to
    // back. For a plane at 10, entries of order 0 at 12 and of order -1 at 5 are drawn now, while
    // one of order 0 at 5 stays for a nearer canvas or the end of Draw.
    void DrawSeeThroughBeyond(float distance) {
        std::erase_if(m_seeThrough, [&](const Entry& entry) {
            // What is ordered early, such as scenery, counts as lying behind every canvas.
            if (entry.distance < distance && entry.sortingOrder >= 0) return false;
            DrawEntry(entry);
            DrawOutline(entry);
            return true;
        });
    }

    void DrawWithWhatLiesBehind(Canvas& canvas, glm::ivec2 pixels) {
        const Node& node = canvas.node();
        const bool inWorld = canvas.mode == Canvas::Mode::World;
        DrawSeeThroughBeyond(inWorld ? std::numeric_limits<float>::lowest() : canvas.planeDistance);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        if (inWorld) {
            // World canvases are labels on what they stand beside, which must not hide them.
            glDisable(GL_DEPTH_TEST);
            // Canvas points count from its lower left corner, not from the node's origin: with
            // bounds that start at (-50, -20), the canvas point (0, 0) lands there in the node's
            // space.
            const Mat4 toWorld = glm::translate(node.WorldMatrix(), Vec3(node.LocalBounds().min, 0));
            DrawCanvas(canvas, m_view.projection * m_view.worldToView * toWorld, pixels);
        } else {
            glEnable(GL_DEPTH_TEST);
            // Projects a point on the canvas plane to find its depth, at which the whole canvas is
            // then laid flat. Clamping keeps it from being clipped away when the plane lies
            // outside the near and far range.
            const Vec4 plane = m_view.projection * Vec4(0, 0, canvas.planeDistance, 1);
            DrawCanvas(canvas, ScreenToClip(std::clamp(plane.z / plane.w, -1.0f, 1.0f)), pixels);
        }
    }

    void DrawEntry(const Entry& entry) const {
        const Program& program = *entry.program;
        Begin(program, entry.item);
        program.Set("uKeyLight", Normalized(m_camera.lighting.key));
        program.Set("uShade", m_camera.lighting.shade);
        program.Set("uRimLight", Normalized(m_camera.lighting.rim));
        program.Set("uRimColor", m_camera.lighting.rimColor);
        glCullFace(GL_BACK);
        DrawMesh(*entry.item.mesh);
    }

    // Draws only the back faces of the mesh, pushed outwards, so that they show as a rim around
    // the mesh already drawn. The fallback of 1 means that a material which does not set
    // `_Outline` still gets its outline.
    void DrawOutline(const Entry& entry) const {
        const Material& material = *entry.item.material;
        if (!entry.program->Source().outline || material.GetFloat("_Outline", 1) <= 0 || !material.depthTest) return;
        Begin(LoadShader(material.shader, "OUTLINE"), entry.item);
        glCullFace(GL_FRONT);
        DrawMesh(*entry.item.mesh, true);
    }

    // Apply comes first because it may render a whole texture and leave other state behind. It
    // also puts the program in use, which the uniforms set here and by DrawEntry need.
    void Begin(const Program& program, const DrawItem& item) const {
        const Material& material = *item.material;
        program.Apply(material);
        program.Set("uModelView", m_view.worldToView * item.meshToWorld);
        program.Set("uProjection", m_view.projection);
        program.Set("uSkinned", item.boneRows.empty() ? 0 : 1);
        program.Set("uBones", item.boneRows);

        // A translucent program shows both sides and writes no depth. An opaque one faded by
        // `_Opacity` is blended too, but keeps culling and depth writes, so its own far side does
        // not show through.
        const bool translucent = program.Source().translucent;
        (translucent || material.GetFloat("_Opacity", 1) < 1 ? glEnable : glDisable)(GL_BLEND);
        (translucent ? glDisable : glEnable)(GL_CULL_FACE);
        (material.depthTest ? glEnable : glDisable)(GL_DEPTH_TEST);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(!translucent);
        // A mirroring matrix, such as a scale of (-1, 1, 1), turns clockwise triangles
        // counter-clockwise; without the switch the wrong side would be culled.
        glFrontFace(glm::determinant(item.meshToWorld) < 0 ? GL_CCW : GL_CW);
    }

    Camera& m_camera;
    View m_view;
    std::vector<Entry> m_opaque, m_seeThrough;
};

void Composite(GLuint picture, bool covers) {
    UseShader("composite").Set("uPicture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    glDisable(GL_DEPTH_TEST);
    (covers ? glDisable : glEnable)(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(0);
    // No vertex data is bound: the shader has to place the three corners by itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    CountDraw(1);
}

/// Whether the window takes a camera's samples straight; unknown until first tried in a context.
std::optional<bool>& WindowTakesSamples() {
    // Outlives every run: both are facts of the graphics context.
    static int context = 0;
    // Outlives every run: as above.
    static std::optional<bool> takes;
    if (std::exchange(context, ContextId()) != ContextId()) takes.reset();
    return takes;
}

// Canvases alone are drawn without multisampling. Ask before Draw, which empties the see-through
// list.
int SamplesFor(const CameraPass& pass) {
    return pass.IsEmpty() ? 0 : Quality::Current().samples;
}

/// Resolving a camera that covers the whole window straight into it spares a pass over every pixel. False, with
/// nothing drawn, where the window does not take it.
bool DrawStraightIntoWindow(CameraPass& pass, std::span<Canvas* const> canvases, glm::ivec2 pixels) {
    std::optional<bool>& takes = WindowTakesSamples();
    // True only for a known refusal; while the answer is still unknown, the attempt below finds it
    // out.
    if (takes == false) return false;
    RenderTarget target(pixels, SamplesFor(pass), false);
    pass.Draw(canvases, pixels);
    takes = target.ResolveIntoOuter();
    return *takes;
}

void DrawThroughPicture(CameraPass& pass, std::span<Canvas* const> canvases, glm::ivec2 size, bool covers) {
    GLuint picture = 0;
    {
        RenderTarget target(size, SamplesFor(pass));
        pass.Draw(canvases, size);
        picture = target.Resolve();
    }
    Composite(picture, covers);
}

} // namespace

void DrawCamera(Camera& camera, std::span<Canvas* const> canvases, glm::ivec2 pixels) {
    CameraPass pass(camera);
    const bool covers = camera.clear == Camera::Clear::Color;
    if (pass.IsEmpty() && canvases.empty() && !covers) return;
    if (!pass.IsEmpty()) ++Renderer::Stats().sceneCameras;

    // At a resolution of 0.75, a window of 1000 x 2000 is drawn at 750 x 1500. That differs from
    // the window, so it goes through a picture.
    const glm::ivec2 size = glm::max(glm::ivec2(Vec2(pixels) * Quality::Current().resolution), 1);
    if (!covers || size != pixels || WindowTakesSamples() == false)
        return DrawThroughPicture(pass, canvases, size, covers);
    if (DrawStraightIntoWindow(pass, canvases, pixels)) return;
    // The first pass is spent, and the window is known from now on.
    CameraPass again(camera);
    DrawThroughPicture(again, canvases, size, covers);
}

void DrawCameraInto(Camera& camera, Texture& picture) {
    const glm::ivec2 size(picture.Width(), picture.Height());
    // Set before the pass takes its view, and left on the camera afterwards.
    camera.aspect = static_cast<float>(size.x) / size.y;
    RenderTarget target(size, PictureSamples);
    CameraPass(camera).Draw({}, size);
    target.ResolveInto(Prepare(picture));
}

// The point (0, 0) goes to (-1, -1) and the screen's far corner to (1, 1). The zero scale drops a
// point's own z, so every point gets the given depth.
Mat4 ScreenToClip(float depth) {
    return glm::scale(glm::translate(Mat4(1), {-1, -1, depth}),
                      {2 / ScreenShape::Width(), 2 / ScreenShape::Height(), 0});
}

} // namespace nd::gl
