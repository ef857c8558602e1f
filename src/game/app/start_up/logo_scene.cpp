/*
 * Builds the logo scene and registers it as "Application", the name the boot scene loads; its
 * LogoScreen fades the whole mark, glow included, and then loads "InitialSettings".
 */
#include "game/app/start_up/logo_screen.h"
#include "game/kit/kit.h"

namespace QovGameLogic {
namespace {

constexpr float FadeSeconds = 0.3f;
// With two fades of 0.3 seconds, the logo takes 1.5 seconds in all.
constexpr float HoldSeconds = 0.9f;

void BuildLogoScene(Scene& scene) {
    Node& screen = kit::Screen(scene);
    Node& mark = screen.AddChild("Mark", Place::Centre(0, -60, 1080, 1080));
    kit::Glow(mark, {.color = kit::Violet});
    kit::Enter(kit::Logo(mark, Place::Centre(860, 350)).node(), kit::Entrance::Pop);

    LogoScreen& logo = mark.Add<LogoScreen>();
    logo.myImage = mark;
    logo.level = "InitialSettings";
    logo.fadeTime = FadeSeconds;
    logo.waitTime = HoldSeconds;
}

const SceneRegistration registration{"Application", BuildLogoScene};

} // namespace
} // namespace QovGameLogic
