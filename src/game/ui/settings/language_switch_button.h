#pragma once

#include "game/prelude.h"

namespace nd {
class Text;
} // namespace nd

namespace QovGameLogic {

/// Steps through the offered languages.
class LanguageSwitchButton : public Component {
public:
    void SwitchLanguage();
    void Start() override;

    Ref<Text> subtitle;
};

} // namespace QovGameLogic
