/*
 * Builds the list of languages from the package's MultiFont JSON files, one item for each path
 * listed.
 */
#include "game/ui/localization/multi_font_item.h"

#include "base/package.h"

namespace QovGameLogic {

std::vector<MultiFontItem> MultiFontItem::LoadAll() {
    std::vector<MultiFontItem> items;
    for (const std::string& path : Package::List("MultiFont", ".json")) {
        items.push_back(FromJson<MultiFontItem>(Package::ReadJson(path)));
    }
    return items;
}

} // namespace QovGameLogic
