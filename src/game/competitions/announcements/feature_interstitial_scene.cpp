#include "game/competitions/announcements/feature_interstitial_controller.h"
#include "game/kit/kit.h"
#include "game/kit/taller_room.h"
#include "game/kit/views/takes_turns.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {
namespace {

// The backdrop is as purple as the menu under it, so words that faded in with it would stand out over the menu first:
// they come once it has all but covered the menu.
constexpr float WordsDelay = 0.2f;

void BuildFeatureInterstitial(Scene& scene) {
    Node& screen = kit::Screen(scene, {.backdrop = kit::Backdrop::Reveal, .order = kit::Order::Overlay});
    auto& overlay = screen.Add<FeatureInterstitialController>();
    screen.Add<kit::TakesTurns>();
    kit::Enter(screen, kit::Entrance::Fade);

    // The picture spans the screen's width already: a taller screen widens the gaps above the title, round the
    // picture and above GOT IT alike rather than leave a band of the backdrop under the picture.
    const float gap = kit::ShareTallerRoom(0, 0, 4).gap;
    overlay.m_title = kit::Hero(screen, {.name = "Title", .place = Place::TopBand(150 + gap, 150, kit::Margin)});
    kit::Enter(overlay.m_title->node(), kit::Entrance::Burst, WordsDelay);
    overlay.m_subTitle =
        kit::Title(screen, {.name = "SubTitle", .place = Place::TopBand(300 + gap, 80, kit::Margin), .size = 60});
    kit::Enter(overlay.m_subTitle->node(), kit::Entrance::Fade, WordsDelay);

    overlay.m_featureParent = screen.AddChild("Artwork", Place::Top(400 + 2 * gap, 1000, 860));
    kit::Enter(*overlay.m_featureParent, kit::Entrance::Pop, WordsDelay);

    Node& panel = kit::Panel(screen, {.place = Place::BottomBand(290 + gap, 370, kit::Margin)});
    kit::Enter(panel, kit::Entrance::Fade, WordsDelay);
    overlay.m_description = kit::Body(panel, {.name = "Description", .place = Place::Fill(kit::Margin), .size = 44});
    auto& close = kit::Button(screen, {.name = "CloseButton",
                                       .place = Place::Bottom(90, 560, 150),
                                       .key = "AnnouncementClose",
                                       .onClick = Bind(overlay, &FeatureInterstitialController::Close)});
    kit::Enter(close.node(), kit::Entrance::Fade, WordsDelay);
    AddBackKey(close);
}

const SceneRegistration registration{FeatureInterstitialController::SCENE_NAME, BuildFeatureInterstitial};

} // namespace
} // namespace QovGameLogic
