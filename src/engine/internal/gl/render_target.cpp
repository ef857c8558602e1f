#include "engine/internal/gl/render_target.h"

#include <algorithm>
#include <vector>

namespace nd::gl {

struct RenderTarget::Buffers {
    Buffers(glm::ivec2 size, int samples, bool alpha) : size(size), samples(samples), alpha(alpha) {
        glGenFramebuffers(1, &resolveFramebuffer);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        color = Attach(GL_COLOR_ATTACHMENT0, alpha ? GL_RGBA8 : GL_RGB8);
        depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    }

    ~Buffers() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteFramebuffers(1, &resolveFramebuffer);
        glDeleteRenderbuffers(1, &color);
        glDeleteRenderbuffers(1, &depth);
        glDeleteTextures(1, &resolved);
    }

    GLuint Attach(GLenum attachment, GLenum format) const {
        GLuint buffer = 0;
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        return buffer;
    }

    glm::ivec2 size;
    int samples;
    bool alpha;
    GLuint framebuffer = 0, color = 0, depth = 0;
    GLuint resolveFramebuffer = 0, resolved = 0;
};

namespace {

constexpr std::size_t PoolSize = 5;

/// The idle buffers, the longest unused first. Never destroyed: at exit the context may be gone already.
std::vector<std::unique_ptr<RenderTarget::Buffers>>& Pool() {
    // Outlives every run: the buffers are the context's.
    static auto* pool = new std::vector<std::unique_ptr<RenderTarget::Buffers>>;
    return *pool;
}

std::unique_ptr<RenderTarget::Buffers> Borrow(glm::ivec2 size, int samples, bool alpha) {
    const auto found = std::find_if(Pool().begin(), Pool().end(), [&](const auto& idle) {
        return idle->size == size && idle->samples == samples && idle->alpha == alpha;
    });
    if (found == Pool().end()) return std::make_unique<RenderTarget::Buffers>(size, samples, alpha);
    auto buffers = std::move(*found);
    Pool().erase(found);
    return buffers;
}

} // namespace

RenderTarget::RenderTarget(glm::ivec2 size, int samples, bool alpha)
    : m_outerDepthTest(glIsEnabled(GL_DEPTH_TEST)), m_outerScissorTest(glIsEnabled(GL_SCISSOR_TEST)) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_outerFramebuffer);
    glGetIntegerv(GL_VIEWPORT, m_outerViewport);
    m_buffers = Borrow(size, samples, alpha);
    glBindFramebuffer(GL_FRAMEBUFFER, m_buffers->framebuffer);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
}

RenderTarget::~RenderTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, m_outerFramebuffer);
    glViewport(m_outerViewport[0], m_outerViewport[1], m_outerViewport[2], m_outerViewport[3]);
    (m_outerDepthTest ? glEnable : glDisable)(GL_DEPTH_TEST);
    (m_outerScissorTest ? glEnable : glDisable)(GL_SCISSOR_TEST);
    if (Pool().size() >= PoolSize) Pool().erase(Pool().begin());
    Pool().push_back(std::move(m_buffers));
}

void RenderTarget::ResolveInto(GLuint texture) {
    const glm::ivec2 size = m_buffers->size;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_buffers->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_buffers->resolveFramebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

bool RenderTarget::ResolveIntoOuter() {
    const glm::ivec2 size = m_buffers->size;
    const GLint* viewport = m_outerViewport;
    if (size.x != viewport[2] || size.y != viewport[3]) return false;
    // Errors left over from before would read as this one's. A lost context may repeat its own.
    constexpr int MostFlags = 8;
    for (int flag = 0; flag < MostFlags && glGetError() != GL_NO_ERROR; ++flag) {
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_buffers->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_outerFramebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, viewport[0], viewport[1], viewport[0] + size.x, viewport[1] + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // A multisampled picture resolves only into a framebuffer of the very same format, which a window need not be.
    return glGetError() == GL_NO_ERROR;
}

GLuint RenderTarget::Resolve() {
    GLuint& texture = m_buffers->resolved;
    if (texture == 0) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, m_buffers->size.x, m_buffers->size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    ResolveInto(texture);
    return texture;
}

void RenderTarget::ReleaseAll() {
    Pool().clear();
}

} // namespace nd::gl
