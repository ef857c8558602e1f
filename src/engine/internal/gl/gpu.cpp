/*
 * Keeps the card's copies of textures, meshes and shader programs, and makes or refreshes them
 * when they are first needed. Textures and meshes each carry their copy with a stale flag, while
 * programs sit in one cache by name and variant. Each copy remembers the context it was made in,
 * so that after ReleaseContext the old ones are replaced instead of used. BindTexture and DrawMesh
 * bring a copy up to date before they use it.
 */
#include "engine/internal/gl/gpu.h"

#include <cstddef>
#include <memory>

#include "engine/internal/gl/render_target.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace nd::gl {
namespace {

/// Outlives every run: it tells each graphics context from those before it.
int contextId = 1;

std::map<std::string, Program>& Programs() {
    // Outlives every run: the programs are the context's. Never destroyed, as at exit the context may be gone already.
    static auto* programs = new std::map<std::string, Program>;
    return *programs;
}

struct TextureObject {
    TextureObject() { glGenTextures(1, &id); }
    ~TextureObject() {
        // Names are only unique within a context; deleting an old one in a new context could hit
        // an unrelated texture.
        if (context == contextId) glDeleteTextures(1, &id);
    }

    int context = contextId;
    GLuint id = 0;
    // Used for rendered textures, whose storage is made once and drawn into again on later
    // updates.
    bool allocated = false;
};

struct MeshObject {
    enum Buffer { Vertices, Indices, OutlineDirections, Count };

    MeshObject() {
        glGenVertexArrays(1, &array);
        glGenBuffers(Count, buffers);
    }
    ~MeshObject() {
        if (context != contextId) return;
        glDeleteVertexArrays(1, &array);
        glDeleteBuffers(Count, buffers);
    }

    int context = contextId;
    GLuint array = 0;
    GLuint buffers[Count] = {};
    bool outlined = false;
};

// The cast is unchecked, so a copy must be asked for with the same type each time. An object of an
// earlier context is replaced and marked stale, which makes the caller upload again; its
// destructor then deletes nothing.
template <class Object>
Object& ObjectOf(GpuCopy& copy) {
    if (!copy.object || static_cast<Object*>(copy.object.get())->context != contextId) {
        copy.object = std::make_shared<Object>();
        copy.stale = true;
    }
    return *static_cast<Object*>(copy.object.get());
}

/// Filtering straight alpha would bleed the colour of invisible pixels into the edges.
std::vector<std::uint8_t> Premultiplied(std::span<const std::uint8_t> pixels) {
    std::vector<std::uint8_t> result(pixels.begin(), pixels.end());
    // Expects four bytes per pixel, alpha last. A channel of 200 at alpha 128 becomes 200 * 128 /
    // 255 = 100, rounded down.
    for (std::size_t i = 0; i < result.size(); i += 4) {
        for (std::size_t channel = i; channel < i + 3; ++channel)
            result[channel] = result[channel] * result[i + 3] / 255;
    }
    return result;
}

void Upload(Texture& texture) {
    const int width = texture.Width(), height = texture.Height();
    // GL expects rows padded to 4 bytes by default, and would read an alpha texture 5 pixels wide
    // as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.Desc().format == TextureFormat::Alpha) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, texture.Pixels().data());
    } else {
        const auto pixels = Premultiplied(texture.Pixels());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
}

void Render(Texture& texture, TextureObject& object) {
    if (!object.allocated) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        object.allocated = true;
    }
    texture.RenderStep()(texture);
    // The step may have bound other textures, while SetSampling acts on whichever is bound.
    glBindTexture(GL_TEXTURE_2D, object.id);
}

void SetSampling(const TextureDesc& desc) {
    const GLint wrap = desc.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, desc.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // Mipmaps are built from the pixels as they are now, so this has to follow each upload or
    // render.
    if (desc.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

template <class T>
void Fill(GLenum kind, GLuint buffer, const std::vector<T>& values) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, values.size() * sizeof(T), values.data(), GL_STATIC_DRAW);
}

// Records the buffer bound to GL_ARRAY_BUFFER at this moment, so Fill must come right before it.
void Attribute(GLuint location, GLint size, GLenum type, std::size_t offset, GLsizei stride = sizeof(Vertex)) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

void Upload(const Mesh& mesh, MeshObject& object) {
    Fill(GL_ELEMENT_ARRAY_BUFFER, object.buffers[MeshObject::Indices], mesh.indices);
    Fill(GL_ARRAY_BUFFER, object.buffers[MeshObject::Vertices], mesh.vertices);
    Attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    Attribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    Attribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    Attribute(3, 4, GL_FLOAT, offsetof(Vertex, color));
    // Not normalised: bone 7 reaches the shader as 7.0.
    Attribute(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, bones));
    Attribute(5, 4, GL_FLOAT, offsetof(Vertex, weights));
    // The old directions belong to the old vertices. Clearing `outlined` as well makes the next
    // outlined draw compute them again.
    glDisableVertexAttribArray(6);
    object.outlined = false;
}

/// An outline pushed out along the shading normals would tear open at every hard edge.
void UploadOutlineDirections(const Mesh& mesh, MeshObject& object) {
    Fill(GL_ARRAY_BUFFER, object.buffers[MeshObject::OutlineDirections], mesh.SmoothNormals());
    Attribute(6, 3, GL_FLOAT, 0, sizeof(Vec3));
    object.outlined = true;
}

} // namespace

// A program that does not build is cached like any other, so its fault is logged once and not at
// every draw.
Program& LoadShader(std::string_view name, std::string_view define) {
    const std::string key = std::string(name) + ' ' + std::string(define);
    const auto found = Programs().find(key);
    if (found != Programs().end()) return found->second;
    return Programs().try_emplace(key, name, ShaderSource::Load(name), define).first->second;
}

Program& UseShader(std::string_view name) {
    Program& program = LoadShader(name);
    program.Use();
    return program;
}

GLuint Prepare(Texture& texture) {
    auto& object = ObjectOf<TextureObject>(texture.gpu);
    if (!texture.gpu.stale) return object.id;
    // Cleared first, so that a render step can ask for the name of the texture it draws into.
    texture.gpu.stale = false;
    glBindTexture(GL_TEXTURE_2D, object.id);
    if (texture.RenderStep()) {
        Render(texture, object);
    } else {
        Upload(texture);
    }
    SetSampling(texture.Desc());
    // Cleared again in case the render step marked the texture stale, which would have it rendered
    // anew at every use.
    texture.gpu.stale = false;
    return object.id;
}

void BindTexture(Texture& texture, int unit) {
    // Chosen before Prepare, so that an upload binds on this unit and not over another unit's
    // texture. A render step may switch units, hence the second call below.
    glActiveTexture(GL_TEXTURE0 + unit);
    const GLuint id = Prepare(texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id);
}

void DrawMesh(const Mesh& mesh, bool outlined) {
    auto& object = ObjectOf<MeshObject>(mesh.gpu);
    // Bound before any upload, because the vertex array records the index buffer and the
    // attributes set while it is bound.
    glBindVertexArray(object.array);
    if (mesh.gpu.stale) Upload(mesh, object);
    mesh.gpu.stale = false;
    if (outlined && !object.outlined) UploadOutlineDirections(mesh, object);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    CountDraw(mesh.TriangleCount());
}

void CountDraw(int triangles) {
    ++Renderer::Stats().drawCalls;
    Renderer::Stats().triangles += triangles;
}

int ContextId() {
    return contextId;
}

// Programs delete themselves without checking the context, so they must go while it is still open.
// Raising the number afterwards tells the textures and meshes that remain to leave their names
// alone.
void ReleaseContext() {
    Programs().clear();
    RenderTarget::ReleaseAll();
    ++contextId;
}

} // namespace nd::gl
