#pragma once

#include "game/prelude.h"

#include "game/tricks/data/movement_data.h"

namespace QovGameLogic {

struct CardModel;
struct TrickData;
struct TrickPathList;
using TrickPtr = std::shared_ptr<TrickData>;
using TrickList = std::vector<TrickPtr>;

/// A trick: what its card shows, and the movements that the player must play.
///
/// The files are derived from content/tricks. Every loader gives new records, which the caller may change.
struct TrickData {
    /// Also the card's item id in the catalog.
    int id = 0;
    std::string name;
    /// See TrickIllustration.
    std::string spriteFilename;
    DifficultyType difficulty = DifficultyType::Easy;
    std::vector<std::string> movementPathList;
    std::vector<MovementPtr> movementList;
    RarityType rarity = RarityType::Common;
    /// The star whose own trick this is.
    ActorList actor = ActorList::Default;
    bool locked = false;
    bool starterTrick = false;
    /// Its card is never shown.
    bool deactiveToPlayer = false;
    TrickType type = TrickType::Juggle;
    std::string fileName;
    std::string filePath;
    /// Not stored.
    int unlockLevel = 0;

    ND_FIELDS(id, name, spriteFilename, difficulty, movementPathList, movementList, rarity, actor, locked, starterTrick,
              deactiveToPlayer, type, fileName, filePath)

    /// The folder of trick files that the designers' tools work in.
    static inline std::string trickPath = "share/neverdrop/Tricks";
    static inline const StartState trickPathAtStart{trickPath};

    /// The tricks that exist among these, in the order asked for. An id asked for twice gives the same record.
    static TrickList LoadOnDemandTrickList(const std::vector<int>& ids);
    /// By the paths of the index. A missing file leaves a null entry.
    static TrickList LoadTrickList(const std::vector<std::string>& paths);
    static TrickPtr LoadTrickWithFilePath(const std::string& path);
    /// By a file name such as "87_Low.json".
    static TrickPtr LoadTrick(const std::string& trickFileName);
    /// One of the technique mini-game's stalls: 36, 37, or else 38.
    static TrickPtr LoadTrickByID(int stallId);

    /// The player's card of this trick, or the first of a star. Defined with the cards.
    [[nodiscard]] std::shared_ptr<CardModel> GetCardModel() const;
    static std::shared_ptr<CardModel> GetCardModel(ActorList star);

    /// Keeps letters, digits, "_" and ".".
    static std::string RemoveSpecialCharacters(std::string text);

    // For the designers' tools, on the files in trickPath and the index there. Each leaves the files, the index and
    // the records as they were when it fails: null or false.
    /// A trick without movements, with the next free id, named "<id>_<name>.json" in the folder "<id>".
    static TrickPtr CreateNewTrick(TrickPathList& index, const TrickList& tricks, const std::string& name);
    /// The same trick and movements under the next free id.
    static TrickPtr DuplicateTrick(TrickPathList& index, const TrickList& tricks, const TrickData& original);
    /// Takes it out of the index, then removes its file.
    static bool DeleteTrick(TrickPathList& index, const TrickData& trick);
    static bool SaveTrickData(const TrickData& trick);
    /// Stops at the first that cannot be saved.
    static bool SaveTrickList(const TrickList& tricks);
};

} // namespace QovGameLogic
