#include "game/app/intro/anim_intro_controller.h"

namespace QovGameLogic {
namespace {

/// It draws nothing: the transition overlay stays up until the demonstration, which loads on top, lifts it.
void BuildIntroScene(Scene& scene) {
    AnimIntroController& intro = scene.AddRoot("Intro").Add<AnimIntroController>();
    intro.IntroShowOff = BaseVariable::GetGameDesignStruct<ShowOff>("IntroShowOff").value();
}

const SceneRegistration registration{"AnimationIntro", BuildIntroScene};

} // namespace
} // namespace QovGameLogic
