#include "devtools/authoring/authoring_folders.h"

#include <filesystem>

#include "base/package.h"
#include "game/tricks/data/deck_data.h"
#include "game/tricks/data/trick_data.h"
#include "platform/data_folder.h"

namespace QovGameLogic::authoring {
namespace {

namespace fs = std::filesystem;

/// Any run but a designer's works on a copy of the package in the player's data folder: the package is shared by
/// every run of the program, and tests and scripts must not change what other runs read, even when they were started
/// in the build's folder.
void Find(std::string& folder, std::string_view packaged) {
    std::error_code error;
    const bool inPlace = inDesignersFolder || fs::path(folder).is_absolute();
    if (inPlace && fs::is_directory(folder, error)) return;
    const fs::path copy = platform::DataFolder::Root() / "Authoring" / packaged;
    if (!fs::is_directory(copy, error)) {
        fs::create_directories(copy.parent_path(), error);
        fs::copy(Package::Root() / packaged, copy, fs::copy_options::recursive, error);
        if (error) Log::Error(Format("Could not copy the packaged {0} to {1}: {2}", packaged, copy, error.message()));
    }
    folder = copy.string();
}

} // namespace

void FindAuthoringFolders() {
    Find(TrickData::trickPath, "Tricks");
    Find(DeckData::decksPath, "Decks");
}

} // namespace QovGameLogic::authoring
