#pragma once

#include <GLES3/gl3.h>

#include <memory>

#include "engine/math/math.h"

namespace nd::gl {

/// An off-screen colour and depth buffer, borrowed from a small pool for as long as this object lives. While it
/// lives it is the framebuffer in use; afterwards the one before it is again.
class RenderTarget {
public:
    RenderTarget(glm::ivec2 size, int samples);
    RenderTarget(const RenderTarget&) = delete;
    ~RenderTarget();

    /// Averages the samples into a texture of the same size.
    void ResolveInto(GLuint texture);
    /// The same, into a texture of the pool's, which holds the picture until the next target is made.
    GLuint Resolve();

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
