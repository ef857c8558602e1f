#pragma once

#include "game/prelude.h"

#include "game/tricks/data/trick_data.h"

namespace QovGameLogic {

struct DeckData;
struct DeckPathList;
using DeckPtr = std::shared_ptr<DeckData>;

/// A fixed run of tricks, as the lessons play them.
struct DeckData {
    DeckData() = default;
    /// A star's packaged deck with its tricks loaded; empty when there is no such deck.
    DeckData(ActorList star, int variation);

    ActorList actor = ActorList::Default;
    int orderId = 0;
    std::vector<int> actorDeckList;
    /// In the order of play.
    std::vector<int> trickIdList;
    TrickList loadedTrickList;
    std::string fileName;
    std::string filePath;

    ND_FIELDS(actor, orderId, actorDeckList, trickIdList, loadedTrickList, fileName, filePath)

    /// The folder of deck files that the designers' tools work in.
    static inline std::string decksPath = "share/neverdrop/Decks";
    static inline const StartState decksPathAtStart{decksPath};

    /// By a name such as "Tutorial/3". Null when there is none.
    static DeckPtr LoadDeckByName(const std::string& deckName);

    /// Positions outside the deck change nothing.
    void SwapDeckTricks(int first, int second);
    void AddDeckTrick(int trickId) { trickIdList.push_back(trickId); }
    void RemoveDeckTrick(int trickId);
    static void RemoveTrick(DeckData& deck, int trickId) { deck.RemoveDeckTrick(trickId); }

    // For the designers' tools. Paths are relative to decksPath, and a missing file gives null.
    static std::vector<DeckPtr> LoadDeckList(const std::vector<std::string>& paths);
    static DeckPtr LoadDeckWithFilePath(const std::string& path);
    static std::string RemoveSpecialCharacters(std::string text);
    /// The entries of a folder, apart from ".meta" files.
    static int DirFileCount(const std::string& folder);

    // These leave the files, the index and the records as they were when they fail: null or false.
    /// An empty deck of the star, "<star>/<name>.json"; null when the name is taken or has no letter to keep.
    static DeckPtr CreateNewDeck(DeckPathList& index, ActorList star, const std::string& name);
    static bool DeleteDeck(DeckPathList& index, const DeckData& deck);
    static bool SaveDeckData(const DeckData& deck);
    static bool SaveDeckList(const std::vector<DeckPtr>& decks);
};

} // namespace QovGameLogic
