#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Keeps a row's name readable: cut with an ellipsis where it would shrink past reading, and cut again from the whole
/// name whenever a layout gives the row's name more or less room.
class NameCutToWidth : public Component {
public:
    void Show(std::string_view name);
    void LateUpdate() override;

private:
    void Cut();

    std::string m_name;
    /// The width that the shown name was cut for.
    float m_room = -1;
};

} // namespace QovGameLogic
