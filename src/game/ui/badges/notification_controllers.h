#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The saved list of every badge tree there is, so that all can be deleted at once.
class NotificationControllers {
public:
    /// Where the list and the trees lie, with a closing "/".
    [[nodiscard]] static std::string Folder();

    void Add(const std::string& id);
    [[nodiscard]] bool Check(std::string_view id) const;
    void Save() const;
    void Load();

    std::vector<std::string> controllerIdList;
};

} // namespace QovGameLogic
