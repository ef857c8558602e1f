#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The index of the trick files.
struct TrickPathList {
    /// Such as "/87/87_Low.json".
    std::vector<std::string> trickPathList;
    ND_FIELDS(trickPathList)

    /// Reads the packaged index; a missing one is empty.
    void LoadTrickPathList();

    // For the designers' tools, which keep their index in TrickData::trickPath. False means it was not saved.
    /// Reads that index, drops the tricks whose files are gone, and saves it again.
    bool LoadForAuthoring();
    bool Save() const;
    static bool SaveTrickPathList(const TrickPathList& index) { return index.Save(); }
    bool AddTrickPath(std::string path);
    bool RemoveTrickPath(const std::string& path);
};

} // namespace QovGameLogic
