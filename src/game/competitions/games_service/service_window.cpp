#include "game/competitions/games_service/service_window.h"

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

    kit::Icon(body, {.place = Place::Centre(0, -260, 220, 220), .emoji = "🎮"});
    kit::Body(body, {.place = Place::Centre(0, -40, 800, 180), .key = "GamesServiceSignedOut"});
    return nullptr;
}

} // namespace QovGameLogic
