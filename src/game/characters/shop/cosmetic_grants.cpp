/*
 * Records which items and skins the player owns, in the local inventory and with the service. An
 * entry keeps its skins as the text of a JSON list under one key of its custom data. GrantSkin
 * sends a skin through RecordSkin, which sorts the reply into a SkinAnswer and stores the returned
 * list before it tells the caller. When the answer is lost or refused, the inventory stays as it
 * was.
 */
#include "game/backend/backend_controller.h"
#include "game/characters/cosmetics/cosmetic_controller.h"
#include "game/data/game_settings.h"

// The part of CosmeticController that keeps the local inventory in step with the service's.
namespace QovGameLogic {
namespace {

using protocol::ItemInstance;

constexpr const char* SkinsKey = "skins";

// Points at the entry inside the inventory, so writes through it take effect there. Null when the
// item is not owned.
ItemInstance* FindEntry(const std::string& itemId) {
    const auto entry = std::ranges::find(GameSettings::inventory, itemId, &ItemInstance::ItemId);
    return entry != GameSettings::inventory.end() ? &*entry : nullptr;
}

} // namespace

void CosmeticController::GrantItem(const std::string& itemId) {
    // Granting an item twice leaves one entry, with its skins untouched.
    if (!FindEntry(itemId)) GameSettings::inventory.push_back({.ItemId = itemId});
}

void CosmeticController::AddLocalSkin(const std::string& itemId, const std::string& skins) {
    GrantItem(itemId);
    // Replaces the whole list, so `skins` must hold all the owned codes and not just a new one.
    // GrantItem has made sure that the entry exists.
    FindEntry(itemId)->CustomData[SkinsKey] = skins;
}

void CosmeticController::AddLocalNewSkin(const std::string& itemId, const std::string& skin) {
    std::vector<std::string> skins = OwnedSkins(itemId).value_or(std::vector<std::string>{});
    if (std::ranges::count(skins, skin) == 0) skins.push_back(skin);
    AddLocalSkin(itemId, ToJson(skins).Dump());
}

// No value means the item is not owned; an empty list means it is owned with no skins recorded.
std::optional<std::vector<std::string>> CosmeticController::OwnedSkins(const std::string& itemId) {
    const ItemInstance* entry = FindEntry(itemId);
    if (!entry) return std::nullopt;
    std::vector<std::string> codes;
    const auto text = entry->CustomData.find(SkinsKey);
    if (text == entry->CustomData.end()) return codes;
    const Json list = Json::TryParse(text->second).value_or(Json());
    for (const Json& code : list.Items()) codes.push_back(code.AsString());
    return codes;
}

void CosmeticController::RecordSkin(const std::string& itemId, const std::string& skinCode,
                                    std::function<void(SkinAnswer, const std::string&)> onAnswer) {
    // The ids are captured by copy because the reply may come after the caller's strings are gone.
    const auto onReply = [itemId, onAnswer](const std::string* reply) {
        const std::string text = reply ? *reply : std::string();
        // A call that timed out answers nothing, which must not take the place of the owned skins.
        if (text.empty()) return onAnswer(SkinAnswer::Lost, text);
        if (Contains(text, "Error:")) {
            return onAnswer(Contains(text, "player already have this") ? SkinAnswer::AlreadyOwned : SkinAnswer::Refused,
                            text);
        }
        // A reply without an error is taken as the item's full list of skins. It is stored first,
        // so that `onAnswer` already finds it in the inventory.
        AddLocalSkin(itemId, text);
        onAnswer(SkinAnswer::Recorded, text);
    };
    const auto onError = [onAnswer](const ErrorReply& error) { onAnswer(SkinAnswer::Lost, error.message); };
    BackendController::Call(protocol::functions::SaveCosmeticSkinData, onReply,
                            {.itemId = itemId, .skinDataId = skinCode}, true, onError);
}

void CosmeticController::GrantSkin(const std::string& itemIdToGrant, const std::string& skinCode) {
    RecordSkin(itemIdToGrant, skinCode, [itemIdToGrant, skinCode](SkinAnswer answer, const std::string& text) {
        switch (answer) {
            // RecordSkin has stored the list by now, so only the feedback is left to do.
            case SkinAnswer::Recorded: return AddNewSkinCodeToFeedbackList(itemIdToGrant, skinCode);
            // An earlier grant whose answer was lost: the service holds the skin, so the locker shows it too.
            case SkinAnswer::AlreadyOwned: return AddLocalNewSkin(itemIdToGrant, skinCode);
            case SkinAnswer::Refused:
            case SkinAnswer::Lost:
                return Log::Error(
                    Format("There was an error while trying to grant the item '{}' skin [SKINCODE: '{}']. \n{}",
                           itemIdToGrant, skinCode, text));
        }
    });
}

} // namespace QovGameLogic
