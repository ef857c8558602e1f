/*
 * Reads the index of trick paths through record_files and writes it back after each change made
 * for authoring. Loading replaces the whole object, so entries held before the call are lost, and
 * text that does not parse gives an empty index and a warning.
 */
#include "game/tricks/data/trick_path_list.h"

#include "game/tricks/data/record_files.h"
#include "game/tricks/data/trick_data.h"

namespace QovGameLogic {
namespace {

const std::string IndexFile = "/trickPathList.json";

TrickPathList ParseOrEmpty(const std::optional<std::string>& text) {
    if (const auto index = record_files::Parse<TrickPathList>(text)) return *index;
    Log::Warn("No 'trickPathList' file was found. Creating a new empty one.");
    return {};
}

} // namespace

void TrickPathList::LoadTrickPathList() {
    *this = ParseOrEmpty(record_files::ReadPackaged("/Tricks" + IndexFile));
}

bool TrickPathList::LoadForAuthoring() {
    *this = ParseOrEmpty(record_files::ReadAuthored(TrickData::trickPath, IndexFile));
    record_files::DropMissing(TrickData::trickPath, trickPathList);
    return Save();
}

bool TrickPathList::Save() const {
    return record_files::WriteAuthored(TrickData::trickPath, IndexFile, ToJson(*this));
}

bool TrickPathList::AddTrickPath(std::string path) {
    trickPathList.push_back(std::move(path));
    return Save();
}

// Erases the first match only, so a path listed twice stays once. An unknown path changes nothing,
// yet the index is still written.
bool TrickPathList::RemoveTrickPath(const std::string& path) {
    const auto found = std::find(trickPathList.begin(), trickPathList.end(), path);
    if (found != trickPathList.end()) trickPathList.erase(found);
    return Save();
}

} // namespace QovGameLogic
