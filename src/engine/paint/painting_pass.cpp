/*
 * Draws a recorded painting with GL: its vertices and indices are uploaded whole, and each batch
 * then draws its own range of the indices. The vertex array and its two buffers are kept between
 * calls and made anew when the graphics context changes. Pictures sit in texture unit 0 and the
 * glyph atlas in unit 1, on which the shader's settings and the binding calls must agree. Batches
 * are drawn in list order, so later ones cover earlier ones.
 */
#include "engine/paint/painting_pass.h"

#include <cstddef>

#include "engine/internal/gl/gpu.h"
#include "engine/paint/draw_list.h"
#include "engine/paint/text/glyph_atlas.h"
#include "engine/render/texture.h"

namespace nd {
namespace {

// The shader reads a vertex as five groups of four numbers.
constexpr int Attributes = 5;
static_assert(sizeof(PaintVertex) == Attributes * sizeof(Vec4));

/// Binds the pass's buffers, which go away with their context.
void BindBuffers() {
    // Outlives every run: both belong to the graphics context.
    static int context = -1;
    // Outlives every run: as above.
    static GLuint layout = 0, buffers[2] = {};
    if (context != gl::ContextId()) {
        context = gl::ContextId();
        glGenVertexArrays(1, &layout);
        glGenBuffers(2, buffers);
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        for (int attribute = 0; attribute < Attributes; ++attribute) {
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(PaintVertex),
                                  reinterpret_cast<const void*>(attribute * sizeof(Vec4)));
        }
    }
    glBindVertexArray(layout);
    // The vertex array remembers the index buffer but not this binding, which the vertex upload
    // needs.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
}

template <class T>
void Upload(GLenum target, const std::vector<T>& items) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

void UseShader(Shading shading, const Mat4& toClip, const Texture& glyphs) {
    // Indexed by the value of `Shading`, so both must keep the same order.
    constexpr std::string_view Variants[] = {"", "EDGED", "TEXTURED"};
    const gl::Program& program = gl::LoadShader("ui", Variants[static_cast<int>(shading)]);
    program.Use();
    program.Set("uToClip", toClip);
    program.Set("uPicture", 0);
    program.Set("uGlyphs", 1);
    program.Set("uGlyphTexel", 1.0f / Vec2{glyphs.Width(), glyphs.Height()});
}

} // namespace

void DrawPainting(const DrawList& list, const Mat4& paintingToClip) {
    if (list.Batches().empty()) return;
    // Preparing a texture may draw a whole scene, so it is done before any state is set.
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.texture) gl::Prepare(*batch.texture);
    }
    Texture& glyphs = *GlyphAtlas::Shared().GetTexture();
    gl::BindTexture(glyphs, 1);

    // Comes before the uploads, which fill whatever buffers are bound.
    BindBuffers();
    Upload(GL_ARRAY_BUFFER, list.Vertices());
    Upload(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Treats colours as already multiplied by their opacity, so a vertex of all zeros adds
    // nothing.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.texture) gl::BindTexture(*batch.texture, 0);
        UseShader(batch.shading, paintingToClip, glyphs);
        // The last argument is an offset in bytes into the bound index buffer: index 6 lies at
        // byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
        gl::CountDraw(static_cast<int>(batch.indexCount / 3));
    }
    // Put back because a later clear of the depth buffer would do nothing with the mask off.
    // Blending stays on and culling stays off.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

} // namespace nd
