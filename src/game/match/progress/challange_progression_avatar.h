#pragma once

#include "game/prelude.h"

#include "engine/paint/sprite.h"
#include "engine/ui/graphic.h"

namespace nd {
class Text;
}

namespace QovGameLogic {

/// One side of the versus bar: a round picture, which grows while that side leads, over its points.
class ChallangeProgressionAvatar : public Graphic {
public:
    static ChallangeProgressionAvatar& Create(Node& parent, std::string name, const Placement& placement, Color rim,
                                              SpritePtr picture);

    void Initialize(int points, bool newIsWinner);
    /// Keeps its picture when the address is empty or gives none.
    void Initialize(const std::string& newAvatarURL, int points, bool newIsWinner);
    void Initialize(SpritePtr avatarSprite, int points, bool newIsWinner);
    void UpdatePoints(int points);
    void SetWinner(bool newIsWinner) { isWinner = newIsWinner; }

    void Update() override;
    void Paint(Painter& painter, Vec2 size) override;

    bool isWinner = false;

private:
    Ref<Text> playerPointsText;
    SpritePtr playerAvatar;
    /// From 0 while it trails to 1 while it leads.
    float m_lead = 0;
};

} // namespace QovGameLogic
