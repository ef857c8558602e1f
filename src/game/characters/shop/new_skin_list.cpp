/*
 * Keeps the list of new skins in the preferences, with no copy in memory: each call reads and
 * splits the text again. Adding and removing both end in WriteEntries, which stores the list and
 * then has the badges recount. Item ids and skin codes must not contain a comma, nor item ids a
 * colon, or the entries would be split in the wrong place.
 */
#include "game/characters/cosmetics/cosmetic_controller.h"
#include "game/characters/shop/new_skin_count_behaviour.h"
#include "platform/preferences.h"

// The part of CosmeticController that remembers new skins, as "item:skin" entries in one preference.
namespace QovGameLogic {
namespace {

using platform::Preferences;

constexpr const char* ListPreference = "newSkinCodeList";

// An empty preference gives no entries at all, so the count is 0.
std::vector<std::string> ReadEntries() {
    const std::string text = Preferences::GetString(ListPreference);
    return text.empty() ? std::vector<std::string>{} : Split(text, ',');
}

void WriteEntries(const std::vector<std::string>& entries) {
    if (entries.empty()) {
        Preferences::DeleteKey(ListPreference);
    } else {
        Preferences::SetString(ListPreference, Join(entries, ","));
    }
    Preferences::Save();
    // Must follow the storing above, because UpdateCount reads the preference again.
    for (NewSkinCountBehaviour* badge : Instances<NewSkinCountBehaviour>::All()) badge->UpdateCount();
}

} // namespace

// Does not look for duplicates: a skin added twice counts as two.
void CosmeticController::AddNewSkinCodeToFeedbackList(const std::string& itemId, const std::string& skinCode) {
    std::vector<std::string> entries = ReadEntries();
    entries.push_back(itemId + ":" + skinCode);
    WriteEntries(entries);
}

// Without a skin code all entries of the item go; with one, only the first match.
void CosmeticController::RemoveNewSkinCodeFromFeedbackList(const std::string& itemId,
                                                           const std::optional<std::string>& skinCode) {
    std::vector<std::string> entries = ReadEntries();
    if (!skinCode) {
        std::erase_if(entries, [&](const std::string& entry) { return entry.starts_with(itemId + ":"); });
    } else if (const auto entry = std::ranges::find(entries, itemId + ":" + *skinCode); entry != entries.end()) {
        entries.erase(entry);
    }
    WriteEntries(entries);
}

int CosmeticController::CountNewSkinCodeList() {
    return static_cast<int>(ReadEntries().size());
}

int CosmeticController::CountNewSkinCodeOnItemId(const std::string& itemId) {
    return static_cast<int>(GetNewSkinCodeOnItemId(itemId).size());
}

std::vector<std::string> CosmeticController::GetNewSkinCodeOnItemId(const std::string& itemId) {
    // The colon keeps ids apart that begin alike: for "hat1", the list "hat1:3,hat12:5" gives just
    // "3".
    const std::string prefix = itemId + ":";
    std::vector<std::string> codes;
    for (const std::string& entry : ReadEntries()) {
        if (entry.starts_with(prefix)) codes.push_back(entry.substr(prefix.size()));
    }
    return codes;
}

} // namespace QovGameLogic
