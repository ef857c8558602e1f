#pragma once

#include "game/prelude.h"

namespace QovGameLogic::kit {

/// Keeps the `Text` on its node in the player's language, until code gives that text other words.
class KeyedText : public Component {
public:
    void SetKey(std::string key);

private:
    void Translate();

    std::string m_key, m_written;
    ListenerId m_listener = ListenerId::None;
};

} // namespace QovGameLogic::kit
