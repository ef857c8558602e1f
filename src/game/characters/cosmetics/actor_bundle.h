/*
 * Plain records whose GetID hashes both addresses joined with the version, so entries equal in
 * these share an id whatever their other fields hold; std::hash promises equal results only within
 * one run.
 */
#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

struct BaseBundle {
    std::uint32_t Version = 0;
    std::string Url;
    std::string LocalUrl;
    ND_FIELDS(Version, Url, LocalUrl)

    std::size_t GetID() const { return std::hash<std::string>{}(Url + LocalUrl + std::to_string(Version)); }
};

/// A star's entry in the title data "Actor".
struct ActorBundle : BaseBundle {
    int Id = 0;
    std::string Name;
    bool Active = false;
    std::string PrefabName;
    std::string Signature;
    ND_FIELDS_AFTER(BaseBundle, Id, Name, Active, PrefabName, Signature)
};

} // namespace QovGameLogic
