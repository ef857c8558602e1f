// The save files, as the game reads them at start-up: the offline profile, the offline inventory, the enciphered
// copy of a catalog and the list of notices. An input's first byte picks the file (its value modulo 4) and whether
// the rest is enciphered before it is written (the value's bit 4), so that both the cipher and the JSON inside it are
// reached. A file that cannot be read must be set aside and leave the game as it was.
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "base/aes.h"
#include "base/files.h"
#include "base/log.h"
#include "fuzz/fuzz_target.h"
#include "game/backend/client/item_cache.h"
#include "game/data/game_settings.h"
#include "game/data/mobile_save_manager.h"
#include "game/data/profile.h"
#include "game/ui/badges/notification_controllers.h"
#include "platform/preferences.h"

namespace {

using namespace QovGameLogic;

constexpr std::string_view CatalogCache = "catalog_Itens";

std::string ProfileFile() {
    return SaveManager::GetPersistentDataPath() + "/" + GameSettings::PROFILE_SAVE;
}

std::string InventoryFile() {
    return SaveManager::GetPersistentDataPath() + "/" + GameSettings::INVENTORY_SAVE;
}

std::string CatalogFile() {
    return SaveManager::GetPersistentDataPath() + ItemCache::LOCAL_PATH + std::string(CatalogCache);
}

std::string NoticesFile() {
    return NotificationControllers::Folder() + "NotificationControllers.json";
}

void ReadProfile() {
    constexpr int Untouched = -12345;
    GameSettings::user = nullptr;
    GameSettings::coins = GameSettings::points = Untouched;
    GameSettings::LoadSaveData();
    if (!GameSettings::user) {
        if (GameSettings::coins != Untouched || GameSettings::points != Untouched) {
            std::cerr << "A refused profile changed the balances\n";
            std::abort();
        }
        return;
    }
    // As the menus use it: every card of the deck has its trick.
    (void)GameSettings::user->WriteJson();
    for (const CardPtr& card : GameSettings::user->deckStats) (void)card->averagePontuation();
    GameSettings::user = nullptr;
}

void ReadCatalog() {
    MobileSaveManager::ReleasePermission();
    nd::platform::Preferences::SetInt(std::string(CatalogCache), ItemCache::GetCatalogVersion());
    (void)ItemCache::LoadLocalData(std::string(CatalogCache));
}

void ReadNotices() {
    NotificationControllers notices;
    notices.Load();
}

struct Reader {
    std::string (*file)();
    void (*read)();
};

const Reader Readers[] = {
    {ProfileFile, ReadProfile},
    {InventoryFile, GameSettings::LoadOfflineInventory},
    {CatalogFile, ReadCatalog},
    {NoticesFile, ReadNotices},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (nd::Log::SetPrintLevel(nd::Log::Level::Error), true);
    (void)quiet;
    if (size == 0) return 0;
    const Reader& reader = Readers[data[0] % std::size(Readers)];
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string path = reader.file();
    if (!nd::Files::Replace(path, (data[0] & 4) ? nd::AES::Encrypt(rest) : std::string(rest))) {
        std::cerr << "Cannot write " << path << "\n";
        std::abort();
    }
    reader.read();
    nd::Files::Remove(path);
    nd::Files::Remove(path + ".damaged");
    return 0;
}
