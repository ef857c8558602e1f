#pragma once

#include <GLES3/gl3.h>

#include <string_view>

#include "engine/internal/gl/program.h"

namespace nd {
class Mesh;
class Texture;
} // namespace nd

/// The engine's door to OpenGL. Everything here needs an open window; only the engine's drawing passes include it.
namespace nd::gl {

/// The program of content/shaders/<name>.glsl, compiled on first use. `define` names a macro that picks a variant.
Program& LoadShader(std::string_view name, std::string_view define = {});
Program& UseShader(std::string_view name);

/// Brings the card's copy of a texture up to date and gives its name. For a rendered texture this draws a whole
/// scene: the framebuffer, viewport, depth test and scissor test are put back, other state is not.
GLuint Prepare(Texture& texture);
/// Colour textures are sampled with premultiplied alpha; alpha textures give their value in the red channel.
void BindTexture(Texture& texture, int unit = 0);
/// Attributes: 0 position, 1 normal, 2 uv, 3 colour, 4 bones, 5 weights, 6 outline direction.
void DrawMesh(const Mesh& mesh, bool outlined = false);
void CountDraw(int triangles);

/// Names the current context. Objects that outlive theirs must not be deleted or used.
int ContextId();
/// Frees the shaders and render targets before the window closes its context.
void ReleaseContext();

} // namespace nd::gl
