#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Gives a scene's own audio channel the player's volume, once, when it wakes.
class AudioSourceAudioSettings : public Component {
public:
    enum class AudioTypes { Sound, Music };

    AudioTypes TypeToConsider = AudioTypes::Sound;

    void Wake() override;
};

} // namespace QovGameLogic
