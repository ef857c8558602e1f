#pragma once

#include <GLES3/gl3.h>

#include <memory>

#include "engine/math/math.h"

namespace nd::gl {

/// An off-screen colour and depth buffer, borrowed from a small pool for as long as this object lives. While it
/// lives it is the framebuffer in use; afterwards the one before it is again.
class RenderTarget {
public:
    /// A target without alpha is one whose picture is laid over nothing: it can be resolved into a window.
    RenderTarget(glm::ivec2 size, int samples, bool alpha = true);
    RenderTarget(const RenderTarget&) = delete;
    ~RenderTarget();

    /// Averages the samples into a texture of the same size.
    void ResolveInto(GLuint texture);
    /// The same, into a texture of the pool's, which holds the picture until the next target is made.
    GLuint Resolve();

    /// Averages the samples straight into the viewport of the framebuffer that was in use before, which must be of
    /// the same size. False, with nothing drawn, where the driver cannot resolve into that framebuffer.
    bool ResolveIntoOuter();

    static void ReleaseAll();

    struct Buffers;

private:
    std::unique_ptr<Buffers> m_buffers;
    GLint m_outerFramebuffer = 0;
    GLint m_outerViewport[4] = {};
    GLboolean m_outerDepthTest = GL_FALSE;
    GLboolean m_outerScissorTest = GL_FALSE;
};

} // namespace nd::gl
