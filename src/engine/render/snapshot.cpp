/*
 * Takes pictures of models on stages that exist only for the shot. `Snapshot` merely stores the
 * builder in a rendered texture under its name; `Shoot` runs when that texture is drawn, builds
 * the stage, draws its camera into the picture and removes the nodes.
 */
#include "engine/render/snapshot.h"

#include <map>

#include "base/log.h"
#include "engine/internal/gl/camera_pass.h"

namespace nd {
namespace {

void Shoot(const StageBuilder& build, Texture& picture) {
    Node& root = Node::CreatePersistent("Snapshot");
    Camera& camera = *Stage::Create(root).camera;
    // Set before `build` runs, so that the builder can frame the model by it.
    camera.aspect = static_cast<float>(picture.Width()) / picture.Height();
    try {
        // A builder that throws is reported here, so its exception does not reach the code that is
        // drawing.
        build(root, camera);
        gl::DrawCameraInto(camera, picture);
    } catch (const std::exception& error) {
        Log::Fault("The picture " + picture.name + " could not be made: " + error.what());
    }
    root.SetActive(false);
    root.Destroy();
}

} // namespace

SpritePtr Snapshot(const std::string& name, glm::ivec2 pixels, StageBuilder build) {
    // Outlives every run: each picture is of a stage that its builder makes the same in every run.
    static std::map<std::string, SpritePtr> taken;
    // A new name adds a null entry, which is filled below through this reference. For a known
    // name, `pixels` and `build` are ignored.
    SpritePtr& sprite = taken[name];
    if (!sprite) {
        const auto shoot = [build = std::move(build)](Texture& picture) { Shoot(build, picture); };
        sprite =
            Sprite::FromTexture(name, Texture::Rendered({.width = pixels.x, .height = pixels.y, .name = name}, shoot));
    }
    return sprite;
}

} // namespace nd
