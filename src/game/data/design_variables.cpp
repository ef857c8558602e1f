/*
 * Finds a variable's packaged JSON by name, and gives an empty Json both for a missing file and
 * for a mismatched "Kind".
 */
#include "game/data/design_variables.h"

#include "base/package.h"

namespace QovGameLogic {

Json BaseVariable::Read(std::string_view name, std::string_view kind) {
    const std::string path = Format("GameDesign/{0}.json", name);
    const Json variable = Package::Exists(path) ? Package::ReadJson(path) : Json();
    return variable["Kind"].AsString() == kind ? variable : Json();
}

} // namespace QovGameLogic
