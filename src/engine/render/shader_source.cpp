#include "engine/render/shader_source.h"

#include <iomanip>
#include <sstream>

#include "base/log.h"
#include "base/package.h"

namespace nd {
namespace {

/// False for a pragma that is the shader compiler's business.
bool ReadPragma(std::istream& words, ShaderSource& source) {
    std::string kind;
    words >> kind;
    if (kind == "translucent") return source.translucent = true;
    if (kind == "outline") return source.outline = true;
    if (kind != "default") return false;
    std::string property;
    Vec4 value{0};
    // Numbers that are left out stay 0, so `_Name 1` gives (1, 0, 0, 0).
    words >> property >> value.x >> value.y >> value.z >> value.w;
    // The last value read wins, so a shader can replace a default of an included file by giving
    // its own below the include.
    source.defaults[property] = value;
    return true;
}

void ReadFile(const std::string& file, ShaderSource& source) {
    const auto text = Package::ReadText("shaders/" + file);
    if (!text) return Log::Fault("There is no shader file " + file);
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string directive, included;
        words >> directive;
        if (directive == "#include" && words >> std::quoted(included)) {
            ReadFile(included, source);
        } else if (directive != "#pragma" || !ReadPragma(words, source)) {
            source.text += line + '\n';
        }
    }
}

} // namespace

ShaderSource ShaderSource::Load(std::string_view name) {
    ShaderSource source;
    ReadFile(std::string(name) + ".glsl", source);
    return source;
}

Vec4 ShaderSource::Default(std::string_view property) const {
    const auto found = defaults.find(property);
    return found == defaults.end() ? Vec4{0} : found->second;
}

} // namespace nd
