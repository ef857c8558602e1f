/*
 * Searches catalog data: amounts by key in a sorted map, tags by a linear scan for an exact,
 * case-sensitive match.
 */
#include "protocol/catalog.h"

namespace nd::protocol {

int AmountOf(const Amounts& amounts, const std::string& currency) {
    const auto found = amounts.find(currency);
    return found == amounts.end() ? 0 : found->second;
}

bool CatalogItem::HasTag(std::string_view tag) const {
    return std::find(Tags.begin(), Tags.end(), tag) != Tags.end();
}

} // namespace nd::protocol
