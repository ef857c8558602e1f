#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/shader_source.h"

namespace nd {
class Material;
}

namespace nd::gl {

/// A linked shader. The setters act on the program in use and ignore names that it lacks.
class Program {
public:
    /// A source that does not compile is a fault, and gives a program that draws nothing.
    Program(std::string_view name, ShaderSource source, std::string_view define);
    Program(const Program&) = delete;
    ~Program();

    void Use() const { glUseProgram(m_id); }
    const ShaderSource& Source() const { return m_source; }

    void Set(std::string_view name, int value) const;
    void Set(std::string_view name, float value) const;
    void Set(std::string_view name, Vec2 value) const;
    void Set(std::string_view name, Vec3 value) const;
    void Set(std::string_view name, Vec4 value) const;
    void Set(std::string_view name, Color value) const;
    void Set(std::string_view name, const Mat4& value) const;
    void Set(std::string_view name, std::span<const Vec4> values) const;
    /// Uses the program and sets every uniform whose name starts with "_": from the material, or to its default.
    void Apply(const Material& material) const;

private:
    struct Uniform {
        GLint location;
        GLenum type;
    };

    void ListUniforms();
    GLint Location(std::string_view name) const;

    GLuint m_id = 0;
    ShaderSource m_source;
    std::map<std::string, Uniform, std::less<>> m_uniforms;
};

} // namespace nd::gl
