#include "game/tricks/data/trick_data.h"

#include "game/tricks/data/record_files.h"
#include "game/tricks/data/trick_path_list.h"

namespace QovGameLogic {
namespace {

/// Packaged files never change, and screens ask for tricks many times over: each file is parsed once.
const TrickData* Packaged(const std::string& path) {
    // Outlives every run: packaged files never change.
    static std::map<std::string, TrickPtr> parsed;
    const auto [entry, isNew] = parsed.try_emplace(path);
    if (isNew) entry->second = record_files::Parse<TrickData>(record_files::ReadPackaged("/Tricks" + path));
    if (!entry->second) Log::Warn("Trying to load a trick that is not available on files. Returned NULL.");
    return entry->second.get();
}

TrickPtr DeepCopy(const TrickData* original) {
    if (!original) return nullptr;
    auto trick = std::make_shared<TrickData>(*original);
    for (MovementPtr& movement : trick->movementList) {
        if (movement) movement = std::make_shared<MovementData>(*movement);
    }
    return trick;
}

} // namespace

TrickList TrickData::LoadOnDemandTrickList(const std::vector<int>& ids) {
    TrickPathList index;
    index.LoadTrickPathList();
    std::map<int, TrickPtr> found;
    for (const std::string& path : index.trickPathList) {
        const TrickData* const trick = Packaged(path);
        if (!trick || found.contains(trick->id)) continue;
        if (std::find(ids.begin(), ids.end(), trick->id) != ids.end()) found[trick->id] = DeepCopy(trick);
    }
    TrickList tricks;
    for (const int id : ids) {
        if (found.contains(id)) tricks.push_back(found[id]);
    }
    return tricks;
}

TrickList TrickData::LoadTrickList(const std::vector<std::string>& paths) {
    TrickList tricks;
    for (const std::string& path : paths) tricks.push_back(LoadTrickWithFilePath(path));
    return tricks;
}

TrickPtr TrickData::LoadTrickWithFilePath(const std::string& path) {
    return DeepCopy(Packaged(path));
}

TrickPtr TrickData::LoadTrick(const std::string& trickFileName) {
    return LoadTrickWithFilePath("/" + Split(trickFileName, '_').front() + "/" + trickFileName);
}

TrickPtr TrickData::LoadTrickByID(int stallId) {
    const std::string path = stallId == 36   ? "/36/36_Stall 1.json"
                             : stallId == 37 ? "/37/37_Stall 2.json"
                                             : "/38/38_Stall 3.json";
    Log::Info("/Tricks" + path);
    return LoadTrickWithFilePath(path);
}

std::string TrickData::RemoveSpecialCharacters(std::string text) {
    std::erase_if(text, [](char c) {
        return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.');
    });
    return text;
}

} // namespace QovGameLogic
