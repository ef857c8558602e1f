/*
 * Checks that the items named in a look are ones this player may wear, and finds the level that
 * opens a location. ReadOwnLook passes the text through ReadLook first, so it splits only a look
 * whose form has been checked.
 */
#include "service/rules/look_argument.h"

#include "base/text.h"

namespace nd::service {

namespace {

constexpr std::string_view Nothing = "N";

// An item with no prices at all counts as free, and so does a cosmetic that the catalog does not
// list.
bool IsFreeToAll(const GameData& data, const std::string& id) {
    const protocol::CatalogItem* item = data.FindItem(id);
    if (!item) return data.FindCosmetic(id) != nullptr;
    return std::ranges::all_of(item->VirtualCurrencyPrices, [](const auto& price) { return price.second == 0; });
}

} // namespace

std::string ReadOwnLook(const Player& player, const Argument& argument) {
    std::string look = ReadLook(argument);
    const GameData& data = player.Surroundings().data;
    const std::vector<std::string> slots = Split(look, ',');
    // The first slot is the gender.
    for (std::size_t slot = 1; slot < slots.size(); ++slot) {
        // The item id is the part of the slot before the first colon.
        const std::string id = Split(slots[slot], ':').front();
        if (id == Nothing || IsFreeToAll(data, id) || player.Owns(id)) continue;
        if (!data.FindCosmetic(id)) argument.Reject(Format("wears {}, which is no cosmetic", id));
        argument.Reject(Format("wears {}, which this player does not have", id));
    }
    return look;
}

std::optional<int> LocationUnlockLevel(const GameData& data, std::string_view location) {
    // Each level opens the next location of the list.
    const Json& locations = data.TitleData("locationUnlockLevel");
    for (std::size_t index = 0; index < locations.Size(); ++index) {
        if (locations[index].Text() == location) return static_cast<int>(index) + 1;
    }
    return std::nullopt;
}

} // namespace nd::service
