#include "base/text.h"
#include "service/frame/server_function.h"
#include "service/rules/grants.h"
#include "service/rules/look_argument.h"

namespace nd::service {

namespace {

/// Other players see the look and the location, so both must be the player's own. Character creation dresses the
/// player in the starter kit and free colours only.
std::string SaveCosmeticData(Call& call, const Argument& argument) {
    if (argument["cosmeticProfile"].IsAbsent()) argument["cosmeticProfile"].Reject("is missing");
    protocol::ProfileRecord profile = call.player.Profile();
    profile.cosmeticProfile = ReadOwnLook(call.player, argument["cosmeticProfile"]);
    profile.profileSceneId = argument["profileSceneId"].TextOrEmpty();
    if (!profile.profileSceneId.empty()) {
        const std::optional<int> unlocked = LocationUnlockLevel(call.data, profile.profileSceneId);
        if (!unlocked) argument["profileSceneId"].Reject("is not a location");
        if (*unlocked > profile.level) argument["profileSceneId"].Reject(Format("opens at level {}", *unlocked));
    }
    call.player.SetProfile(profile);
    return "ok";
}

/// Answers the item's whole list of skins as JSON text. The game looks for these very words in a refusal.
std::string SaveCosmeticSkinData(Call& call, const Argument& argument) {
    const std::string itemId = argument["itemId"].Text();
    const std::string skin = argument["skinDataId"].Text();
    const CosmeticFacts* item = call.data.FindCosmetic(itemId);
    if (!item || std::ranges::count(item->skins, skin) == 0) return "Error: there is no such skin";
    if (OwnsSkin(call.player, itemId, skin)) return "Error: player already have this skin";
    if (!ChooseSkin(call.player, itemId, skin)) return "Error: this skin has not been bought";
    return ToJson(OwnedSkins(call.player, itemId)).Dump();
}

const ServerFunction saveCosmeticData{protocol::functions::SaveCosmeticData, SaveCosmeticData,
                                      R"({"cosmeticProfile": "", "profileSceneId": "FranceTallowmere"})"};
const ServerFunction saveCosmeticSkinData{protocol::functions::SaveCosmeticSkinData, SaveCosmeticSkinData,
                                          R"({"itemId": "TShirt_Colors", "skinDataId": "a"})"};

} // namespace
} // namespace nd::service
