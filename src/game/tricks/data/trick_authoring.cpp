// The designers' operations on trick, movement and deck files. No game path calls them.

#include "game/tricks/data/deck_data.h"
#include "game/tricks/data/deck_path_list.h"
#include "game/tricks/data/record_files.h"
#include "game/tricks/data/trick_data.h"
#include "game/tricks/data/trick_path_list.h"

namespace QovGameLogic {
namespace {

int NextFreeId(const TrickList& tricks) {
    int largest = 0;
    for (const TrickPtr& trick : tricks) {
        if (trick) largest = std::max(largest, trick->id);
    }
    return largest + 1;
}

/// Writes the file first and indexes it second, so that the index never names a file that is not there.
template <class Index, class Record>
bool WriteAndIndex(Index& index, const std::string& folder, const Record& record, bool (Index::*add)(std::string)) {
    if (!record_files::WriteAuthored(folder, record.filePath, ToJson(record))) return false;
    const Index before = index;
    if ((index.*add)(record.filePath)) return true;
    index = before;
    record_files::RemoveAuthored(folder, record.filePath);
    return false;
}

template <class Index>
bool Unindex(Index& index, const std::string& folder, const std::string& path,
             bool (Index::*remove)(const std::string&)) {
    const Index before = index;
    if (!(index.*remove)(path)) {
        index = before;
        return false;
    }
    // A file left behind is harmless: nothing reads what the index does not name.
    if (!record_files::RemoveAuthored(folder, path)) Log::Warn("Could not remove " + folder + path);
    return true;
}

TrickPtr Indexed(TrickPathList& index, const TrickList& tricks, TrickData trick, const std::string& name) {
    trick.id = NextFreeId(tricks);
    trick.name = TrickData::RemoveSpecialCharacters(name);
    if (trick.name.empty()) return nullptr;
    trick.fileName = Format("{0}_{1}.json", trick.id, trick.name);
    trick.filePath = Format("/{0}/{1}", trick.id, trick.fileName);
    auto made = std::make_shared<TrickData>(std::move(trick));
    return WriteAndIndex(index, TrickData::trickPath, *made, &TrickPathList::AddTrickPath) ? made : nullptr;
}

} // namespace

TrickPtr TrickData::CreateNewTrick(TrickPathList& index, const TrickList& tricks, const std::string& name) {
    return Indexed(index, tricks, TrickData{}, name);
}

TrickPtr TrickData::DuplicateTrick(TrickPathList& index, const TrickList& tricks, const TrickData& original) {
    TrickData copy = original;
    for (MovementPtr& movement : copy.movementList) {
        if (movement) movement = std::make_shared<MovementData>(*movement);
    }
    return Indexed(index, tricks, std::move(copy), original.name + "Copy");
}

bool TrickData::DeleteTrick(TrickPathList& index, const TrickData& trick) {
    return Unindex(index, trickPath, trick.filePath, &TrickPathList::RemoveTrickPath);
}

bool TrickData::SaveTrickData(const TrickData& trick) {
    return record_files::WriteAuthored(trickPath, trick.filePath, ToJson(trick));
}

bool TrickData::SaveTrickList(const TrickList& tricks) {
    return std::ranges::all_of(tricks, [](const TrickPtr& trick) { return !trick || SaveTrickData(*trick); });
}

bool MovementData::DeleteMovement(std::vector<MovementPtr>& movements, std::size_t position) {
    if (position >= movements.size()) return false;
    movements.erase(movements.begin() + static_cast<std::ptrdiff_t>(position));
    return true;
}

DeckPtr DeckData::CreateNewDeck(DeckPathList& index, ActorList star, const std::string& name) {
    auto deck = std::make_shared<DeckData>();
    deck->actor = star;
    deck->fileName = RemoveSpecialCharacters(name) + ".json";
    deck->filePath = Format("/{0}/{1}", star, deck->fileName);
    const bool taken = std::ranges::count(index.decksPathList, deck->filePath) > 0;
    if (deck->fileName == ".json" || taken) return nullptr;
    return WriteAndIndex(index, decksPath, *deck, &DeckPathList::AddDeckPath) ? deck : nullptr;
}

bool DeckData::DeleteDeck(DeckPathList& index, const DeckData& deck) {
    return Unindex(index, decksPath, deck.filePath, &DeckPathList::RemoveDeckPath);
}

bool DeckData::SaveDeckData(const DeckData& deck) {
    return record_files::WriteAuthored(decksPath, deck.filePath, ToJson(deck));
}

bool DeckData::SaveDeckList(const std::vector<DeckPtr>& decks) {
    return std::ranges::all_of(decks, [](const DeckPtr& deck) { return !deck || SaveDeckData(*deck); });
}

} // namespace QovGameLogic
