#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The designers' index of the deck files in DeckData::decksPath. False means that it could not be saved.
struct DeckPathList {
    std::vector<std::string> decksPathList;
    ND_FIELDS(decksPathList)

    /// Reads the index, drops the decks whose files are gone, and saves it again.
    bool LoadDeckPathList();
    bool Save() const;
    static bool SaveDecksPathList(const DeckPathList& index) { return index.Save(); }
    bool AddDeckPath(std::string path);
    bool RemoveDeckPath(const std::string& path);
};

} // namespace QovGameLogic
