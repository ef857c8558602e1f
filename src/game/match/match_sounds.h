#pragma once

#include "game/prelude.h"

#include "game/ui/sound/sound_manager.h"

namespace QovGameLogic::MatchSounds {

inline void Play(std::string_view sound) {
    SoundManager::instance()->PlaySound(sound);
}

/// One of the six sounds of a touch of the ball.
inline void BallHit() {
    Play(Format("ball_hit{0}", Random::Shared().Range(1, 7)));
}

inline void UseBaseMix() {
    SoundManager::instance()->SnapshotTransition(SoundManager::GAMEPLAY_SNAPSHOT);
}

/// The muffled mix of a frozen moment.
inline void UseSwipeMix() {
    SoundManager::instance()->SnapshotTransition(SoundManager::GAMEPLAY_DUBSTEP_SNAPSHOT);
}

} // namespace QovGameLogic::MatchSounds
