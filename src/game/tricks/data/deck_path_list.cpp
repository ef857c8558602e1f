#include "game/tricks/data/deck_path_list.h"

#include "game/tricks/data/deck_data.h"
#include "game/tricks/data/record_files.h"

namespace QovGameLogic {
namespace {

constexpr std::string_view IndexFile = "/decksPathList.json";

} // namespace

bool DeckPathList::LoadDeckPathList() {
    const auto index = record_files::Parse<DeckPathList>(record_files::ReadAuthored(DeckData::decksPath, IndexFile));
    if (!index) Log::Warn("No 'trickPathList' file was found. Creating a new empty one.");
    *this = index ? *index : DeckPathList{};
    record_files::DropMissing(DeckData::decksPath, decksPathList);
    return Save();
}

bool DeckPathList::Save() const {
    return record_files::WriteAuthored(DeckData::decksPath, IndexFile, ToJson(*this));
}

bool DeckPathList::AddDeckPath(std::string path) {
    decksPathList.push_back(std::move(path));
    return Save();
}

bool DeckPathList::RemoveDeckPath(const std::string& path) {
    const auto found = std::find(decksPathList.begin(), decksPathList.end(), path);
    if (found != decksPathList.end()) decksPathList.erase(found);
    return Save();
}

} // namespace QovGameLogic
