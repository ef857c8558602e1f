#include "game/tricks/data/deck_data.h"

#include "game/tricks/data/record_files.h"

namespace QovGameLogic {
namespace {

DeckPtr ParseDeck(const std::optional<std::string>& text, const std::string& path) {
    DeckPtr deck = record_files::Parse<DeckData>(text);
    if (!deck) Log::Warn("Trying to load a deck that is not available on files. Returned NULL.");
    Log::Info(path);
    return deck;
}

} // namespace

DeckData::DeckData(ActorList star, int variation) {
    const DeckPtr stored = LoadDeckByName(Format("{}/{}", star, variation));
    if (!stored) return;
    *this = *stored;
    filePath.clear();
    loadedTrickList = TrickData::LoadOnDemandTrickList(trickIdList);
}

DeckPtr DeckData::LoadDeckByName(const std::string& deckName) {
    const std::string path = "/Decks/" + deckName + ".json";
    return ParseDeck(record_files::ReadPackaged(path), path);
}

void DeckData::SwapDeckTricks(int first, int second) {
    if (std::min(first, second) < 0 || std::max(first, second) >= std::ssize(trickIdList)) return;
    std::swap(trickIdList[first], trickIdList[second]);
}

void DeckData::RemoveDeckTrick(int trickId) {
    const auto found = std::find(trickIdList.begin(), trickIdList.end(), trickId);
    if (found != trickIdList.end()) trickIdList.erase(found);
}

std::vector<DeckPtr> DeckData::LoadDeckList(const std::vector<std::string>& paths) {
    std::vector<DeckPtr> decks;
    for (const std::string& path : paths) decks.push_back(LoadDeckWithFilePath(path));
    return decks;
}

DeckPtr DeckData::LoadDeckWithFilePath(const std::string& path) {
    return ParseDeck(record_files::ReadAuthored(decksPath, path), decksPath + path);
}

std::string DeckData::RemoveSpecialCharacters(std::string text) {
    return TrickData::RemoveSpecialCharacters(std::move(text));
}

int DeckData::DirFileCount(const std::string& folder) {
    int count = 0;
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator{folder, unreadable}) {
        if (!Contains(entry.path().filename().native(), ".meta")) ++count;
    }
    return count;
}

} // namespace QovGameLogic
