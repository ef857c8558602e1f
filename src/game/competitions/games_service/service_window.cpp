#include "game/competitions/games_service/service_window.h"

#include "game/competitions/widgets/pitch_note.h"
#include "game/kit/kit.h"
#include "game/ui/shell/back_key.h"
#include "platform/games_service/games_service.h"

namespace QovGameLogic {

Node* BuildServiceWindow(Scene& scene, const std::string& sceneName, const std::string& titleKey) {
    Node& screen = kit::Screen(scene, {.order = kit::Order::Overlay});
    AddBackKey(*kit::Header(screen, {.key = titleKey, .onBack = [sceneName] { Scenes::Unload(sceneName); }}).back);
    Node& body = screen.AddChild("Body", Place::Fill(28, kit::HeaderHeight, 28, 0));
    kit::Enter(body, kit::Entrance::Rise);
    if (platform::GamesService::IsAuthenticated()) return &body;

    // The pitch to connect takes the room under the header down to the look's margin, rather than stand small in its
    // upper half over a band of nearly half the screen, or in its middle over a band of an eighth of it.
    Node& room = screen.AddChild("EmptyNoteRoom", Place::Fill(0, kit::HeaderHeight, 0, kit::Margin));
    BuildPitch(room, {.emoji = "🎮",
                      .titleKey = "GamesServiceSignedOutTitle",
                      .textKey = "GamesServiceSignedOut",
                      .glow = kit::Sun,
                      .fillsRoom = true});
    return nullptr;
}

} // namespace QovGameLogic
