#pragma once

#include "game/prelude.h"

#include "engine/paint/sprite.h"
#include "engine/render/texture.h"

namespace nd {
class MeshRenderer;
class SkinnedMeshRenderer;
} // namespace nd

namespace QovGameLogic {

/// The 3D duffel bag: 1.3 m long and 1 m tall with its handles. It rests on its node's origin, with its badge
/// towards -z.
class BagModel : public Component {
public:
    static BagModel& Create(Node& parent, std::string_view bagId = "bronze");

    /// The cloths, for the "_Texture" of `smrs`: bronze (blue), silver (orange), gold (violet), special (violet
    /// with a sun trim).
    static const std::vector<TexturePtr>& Textures();
    /// A place in `Textures`. Any bag but bronze, silver and gold is special.
    static int ClothOf(std::string_view bagId);
    /// The bag seen from the corner, 512 x 440. It is also the sprite "Bags/" + id, or "Bags/" + id + "/Open".
    static SpritePtr Picture(std::string_view bagId, bool open = false);

    void SetBag(std::string_view bagId);
    /// From 0, zipped shut, to 1: the handles fall back, the mouth glows and a beam shines out.
    void SetOpen(float openness);

    /// The body and the handles. They share one material.
    std::vector<Ref<SkinnedMeshRenderer>> smrs;
    /// The light that an open bag throws upwards; disable it to go without.
    Ref<MeshRenderer> beam;

private:
    Ref<Node> m_frontHandle, m_backHandle;
    Ref<SkinnedMeshRenderer> m_mouth;
};

} // namespace QovGameLogic
