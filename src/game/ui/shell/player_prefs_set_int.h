#pragma once

#include "game/prelude.h"

#include "platform/preferences.h"

namespace QovGameLogic {

/// Stores one preference, for the button that is wired to it.
class PlayerPrefsSetInt : public Component {
public:
    PlayerPrefsSetInt(std::string key, int value) : KeyName{std::move(key)}, Value{value} {}

    void SetInt() const {
        if (KeyName.empty()) return;
        platform::Preferences::SetInt(KeyName, Value);
        platform::Preferences::Save();
    }

    std::string KeyName;
    int Value;
};

} // namespace QovGameLogic
