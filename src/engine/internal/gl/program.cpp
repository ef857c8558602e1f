/*
 * Builds a GL program from one shader text and feeds it uniforms by name. The constructor compiles
 * both stages and lists the active uniforms with their locations and types. The Set functions look
 * names up in that list, and Apply walks it to fill in a material's properties and textures.
 * Setting a uniform acts on the program in use, so Use or Apply comes first.
 */
#include "engine/internal/gl/program.h"

#include <glm/gtc/type_ptr.hpp>

#include "base/log.h"
#include "engine/internal/gl/gpu.h"
#include "engine/render/material.h"

namespace nd::gl {
namespace {

void AttachStage(GLuint program, GLenum stage, const std::string& text, std::string& errors) {
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    // The log is kept whether or not the stage compiled, and is only reported if linking fails.
    errors += log;
    glAttachShader(program, shader);
    // Only marks the shader: GL frees it once the program that holds it is deleted.
    glDeleteShader(shader);
}

TexturePtr TextureOf(const Material& material, std::string_view property) {
    const TexturePtr texture = material.GetTexture(property);
    return texture && texture->Width() > 0 ? texture : Texture::White();
}

} // namespace

// The version line must open the text, so the macros go between it and the source. VERTEX tells
// the two stages of the shared text apart.
Program::Program(std::string_view name, ShaderSource source, std::string_view define)
    : m_id(glCreateProgram()), m_source(std::move(source)) {
    std::string preamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    if (!define.empty()) preamble += "#define " + std::string(define) + "\n";
    std::string errors;
    AttachStage(m_id, GL_VERTEX_SHADER, preamble + "#define VERTEX\n" + m_source.text, errors);
    AttachStage(m_id, GL_FRAGMENT_SHADER, preamble + m_source.text, errors);
    glLinkProgram(m_id);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_id, GL_LINK_STATUS, &linked);
    if (linked) {
        ListUniforms();
        return;
    }
    char log[1024] = "";
    glGetProgramInfoLog(m_id, sizeof log, nullptr, log);
    Log::Fault("Shader " + std::string(name) + " does not build: " + errors + log);
    glDeleteProgram(m_id);
    // Zero is ignored by glDeleteProgram, so the destructor does not delete the program a second
    // time.
    m_id = 0;
}

Program::~Program() {
    glDeleteProgram(m_id);
}

void Program::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(m_id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_id, i, sizeof name, nullptr, &size, &type, name);
        const std::string_view full = name;
        // GL reports an array as "uBones[0]"; it is stored as "uBones", the name that callers use.
        m_uniforms.emplace(full.substr(0, full.find('[')), Uniform{glGetUniformLocation(m_id, name), type});
    }
}

// GL ignores location -1, so callers may set a uniform that this variant does not have.
GLint Program::Location(std::string_view name) const {
    const auto found = m_uniforms.find(name);
    return found == m_uniforms.end() ? -1 : found->second.location;
}

void Program::Set(std::string_view name, int value) const {
    glUniform1i(Location(name), value);
}

void Program::Set(std::string_view name, float value) const {
    glUniform1f(Location(name), value);
}

void Program::Set(std::string_view name, Vec2 value) const {
    glUniform2f(Location(name), value.x, value.y);
}

void Program::Set(std::string_view name, Vec3 value) const {
    glUniform3f(Location(name), value.x, value.y, value.z);
}

void Program::Set(std::string_view name, Vec4 value) const {
    glUniform4f(Location(name), value.x, value.y, value.z, value.w);
}

void Program::Set(std::string_view name, Color value) const {
    glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}

void Program::Set(std::string_view name, const Mat4& value) const {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void Program::Set(std::string_view name, std::span<const Vec4> values) const {
    // An empty span has no front to point to; the uniform then keeps its old values.
    if (!values.empty())
        glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), glm::value_ptr(values.front()));
}

void Program::Apply(const Material& material) const {
    // Preparing a rendered texture uses other programs and units, so it comes before any binding.
    for (const auto& [name, uniform] : m_uniforms) {
        if (uniform.type == GL_SAMPLER_2D) Prepare(*TextureOf(material, name));
    }
    Use();
    // Samplers take units 0, 1, 2 and so on in the order of the list.
    int unit = 0;
    for (const auto& [name, uniform] : m_uniforms) {
        // Only names with a leading underscore come from the material; the others, such as
        // `uModelView`, are left to the caller.
        if (!name.starts_with('_')) continue;
        const Material::Value* value = material.Find(name);
        if (uniform.type == GL_SAMPLER_2D) {
            BindTexture(*TextureOf(material, name), unit);
            glUniform1i(uniform.location, unit++);
        } else if (uniform.type == GL_FLOAT) {
            glUniform1f(uniform.location, material.GetFloat(name, m_source.Default(name).x));
        } else if (const Color* color = std::get_if<Color>(value)) {
            Set(name, *color);
        } else {
            Set(name, m_source.Default(name));
        }
    }
}

} // namespace nd::gl
