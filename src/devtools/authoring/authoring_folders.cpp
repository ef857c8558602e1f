#include "devtools/authoring/authoring_folders.h"

#include <filesystem>

#include "base/package.h"
#include "game/tricks/data/deck_data.h"
#include "game/tricks/data/trick_data.h"

namespace QovGameLogic::authoring {
namespace {

void Find(std::string& folder, std::string_view packaged) {
    std::error_code unreadable;
    if (std::filesystem::is_directory(folder, unreadable)) return;
    folder = (Package::Root() / packaged).string();
}

} // namespace

void FindAuthoringFolders() {
    Find(TrickData::trickPath, "Tricks");
    Find(DeckData::decksPath, "Decks");
}

} // namespace QovGameLogic::authoring
