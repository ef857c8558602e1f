/*
 * Dresses the intro from the `MiniGameIntroData` record, with the star's picture and the crowd's
 * music, and on destruction drops that record and goes back to the music it named.
 */
#include "game/modes/mini_games/mini_game_intro_behaviour.h"

#include "engine/ui/image.h"
#include "game/data/data_controller.h"
#include "game/modes/mini_games/mini_game_intro_data.h"
#include "game/ui/sound/sound_manager.h"

namespace QovGameLogic {

void MiniGameIntroBehaviour::Start() {
    const std::string star = DataController::Get<MiniGameIntroData>().CurrentActor;
    // Without a name, the image keeps the sprite it has.
    if (!star.empty()) image->sprite = Sprites::Load("Actor_image/" + star);
    SoundManager::instance()->PlayMusic("LoopTorcida");
    SoundManager::instance()->PlaySound("ShortReward");
}

void MiniGameIntroBehaviour::OnDestroy() {
    // Copied out first, because the record is removed before the name is used.
    const std::string music = DataController::Get<MiniGameIntroData>().SceneName;
    DataController::Remove<MiniGameIntroData>();
    // When the game quits, the sound may have gone first.
    auto* const sound = FindComponent<SoundManager>();
    if (!sound) return;
    sound->PlaySound("ShortReward");
    if (!music.empty()) sound->PlayMusic(music);
}

} // namespace QovGameLogic
