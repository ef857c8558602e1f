/*
 * Turns the packaged descriptions of each kind of item into shared CosmeticItemSO objects, and
 * works out which of them a look wears. The descriptions of a kind are read at its first use and
 * kept in a static map, and each entry also keeps its item once Load has made it. Load is the one
 * way to an item: LoadAll, Find and Worn go through it. Worn and WornSkin both put the look
 * through LookForSlot first, so that the item and the skin code belong together.
 */
#include "game/characters/cosmetics/wardrobe.h"

#include "base/package.h"
#include "game/characters/shapes/mesh_sets.h"
#include "game/characters/textures/skin_textures.h"

namespace QovGameLogic::Wardrobe {
namespace {

using shapes::Build;

struct Entry {
    std::string id;
    Json description;
    CosmeticItemPtr item;
};

std::vector<Entry> ReadEntries(CosmeticType kind) {
    const std::string path = Format("cosmetics/{}.json", kind);
    if (!Package::Exists(path)) return {};
    const Json file = Package::ReadJson(path);
    std::vector<Entry> entries;
    for (const Json& description : file.Items()) {
        // An entry without skins is dropped here, which keeps the promise of at least one skin.
        // Its id then counts as unknown.
        if (description["skins"].Size() > 0) entries.push_back({description["id"].AsString(), description});
    }
    return entries;
}

std::vector<Entry>& Entries(CosmeticType kind) {
    // Outlives every run: what the content holds, which no run changes.
    static auto& kinds = *new std::map<CosmeticType, std::vector<Entry>>;
    // A kind without a file gets an empty list, and that is kept too, so the package is asked only
    // once.
    if (!kinds.contains(kind)) kinds[kind] = ReadEntries(kind);
    return kinds[kind];
}

CosmeticGender GenderOf(const Entry& entry) {
    return ParseEnum<CosmeticGender>(entry.description["gender"].AsString()).value_or(CosmeticGender::Both);
}

TexturePack MakeSkin(CosmeticType kind, const std::string& shape, const Json& description) {
    const Json& colors = description["colors"];
    SkinDesign design{.shape = shape, .pattern = description["pattern"].AsString()};
    // A colour that does not parse falls back on the one before it, so the order matters: if only
    // a red main colour parses, trim and accent are red too. The cast marks 0 as an index, since a
    // bare 0 is also a null pointer.
    design.main = Color::Parse(colors[std::size_t{0}].AsString(), Color::White());
    design.trim = Color::Parse(colors[1].AsString(), design.main);
    design.accent = Color::Parse(colors[2].AsString(), design.trim);
    return {.skinName = description["name"].AsString(),
            .skinCode = description["code"].AsString(),
            .color = SkinTextures(kind, design),
            .mainColor = design.main,
            .trimColor = design.trim};
}

CosmeticItemPtr MakeItem(CosmeticType kind, const Entry& entry) {
    const std::string shape = entry.description["shape"].AsString();
    const auto item = std::make_shared<CosmeticItemSO>();
    item->itemId = entry.id;
    item->type = kind;
    item->gender = GenderOf(entry);
    item->maleCosmeticMesh = shapes::MakeMeshSet(kind, shape, Build::Male);
    // Where the build makes no difference both fields hold one mesh set, so a change through
    // either shows in both.
    item->femaleCosmeticMesh =
        shapes::DependsOnBuild(kind) ? shapes::MakeMeshSet(kind, shape, Build::Female) : item->maleCosmeticMesh;
    for (const Json& skin : entry.description["skins"].Items())
        item->texturePack.push_back(MakeSkin(kind, shape, skin));

    if (kind == CosmeticType::Head) {
        for (const TexturePack& skin : item->texturePack) {
            item->maleCosmeticMeshList[skin.skinCode] = item->maleCosmeticMesh;
            item->femaleCosmeticMeshList[skin.skinCode] = item->femaleCosmeticMesh;
        }
    }
    if (kind == CosmeticType::Celebration) item->animation = entry.id;
    // A full rim of light would cut across the eyes and the smile.
    if (kind == CosmeticType::Head) item->rimOpacity = 0.45f;
    // The match gives the ball's rim its own width.
    if (kind == CosmeticType::Ball) item->rimPower = 0;
    return item;
}

bool IsIndispensable(CosmeticType slot) {
    using enum CosmeticType;
    return slot == Eye || slot == Head || slot == Body || slot == Ball || slot == Shirt || slot == Pants ||
           slot == Shoes || slot == Celebration;
}

/// The look itself when the slot can be worn as it says, or else the default look of its gender.
CosmeticProfile LookForSlot(const CosmeticProfile& look, CosmeticType slot) {
    // An unknown id falls back in any slot, but an empty slot only where a figure cannot do
    // without it. The whole look is swapped, so only this slot should be read from the result.
    const bool isWearable = look.Wears(slot) ? Load(slot, look.GetCosmeticId(slot)) != nullptr : !IsIndispensable(slot);
    return isWearable ? look : CosmeticProfile{look.IsMale() ? CosmeticGender::Male : CosmeticGender::Female};
}

} // namespace

CosmeticItemPtr Load(CosmeticType kind, std::string_view itemId) {
    for (Entry& entry : Entries(kind)) {
        // The match is exact in case, and the first of two equal ids wins.
        if (entry.id != itemId) continue;
        if (!entry.item) entry.item = MakeItem(kind, entry);
        return entry.item;
    }
    return nullptr;
}

std::vector<std::string> Ids(CosmeticType kind) {
    std::vector<std::string> ids;
    for (const Entry& entry : Entries(kind)) ids.push_back(entry.id);
    return ids;
}

std::vector<std::string> IdsForSale(CosmeticType kind, CosmeticGender gender) {
    std::vector<std::string> ids;
    for (const Entry& entry : Entries(kind)) {
        // Asking for Both gives only the items that fit both.
        const bool fits = GenderOf(entry) == gender || GenderOf(entry) == CosmeticGender::Both;
        if (fits && !entry.description["gift"].AsBool() && !entry.description["exclusive"].AsBool())
            ids.push_back(entry.id);
    }
    return ids;
}

std::vector<CosmeticItemPtr> LoadAll(CosmeticType kind) {
    std::vector<CosmeticItemPtr> items;
    for (const std::string& id : Ids(kind)) items.push_back(Load(kind, id));
    return items;
}

CosmeticItemPtr Find(std::string_view itemId) {
    for (const CosmeticType kind : EnumValues<CosmeticType>()) {
        for (const std::string& id : Ids(kind)) {
            // Load compares case, so it gets the id as packaged and not as asked for. If two kinds
            // share an id, the earlier kind wins.
            if (EqualsIgnoreCase(id, itemId)) return Load(kind, id);
        }
    }
    return nullptr;
}

CosmeticItemPtr Worn(const CosmeticProfile& look, CosmeticType slot) {
    return Load(slot, LookForSlot(look, slot).GetCosmeticId(slot));
}

std::string WornSkin(const CosmeticProfile& look, CosmeticType slot) {
    return LookForSlot(look, slot).GetCosmeticSkin(slot);
}

} // namespace QovGameLogic::Wardrobe
