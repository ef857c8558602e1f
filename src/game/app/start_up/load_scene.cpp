#include "game/prelude.h"

namespace QovGameLogic {
namespace {

/// The first scene holds nothing else, so that the window shows its first frame at once.
class LoadScene : public Component {
public:
    void Wake() override { Scenes::Load("Application"); }
};

const SceneRegistration registration{"Boot", [](Scene& scene) { scene.AddRoot("LoadScene").Add<LoadScene>(); }};

} // namespace
} // namespace QovGameLogic
