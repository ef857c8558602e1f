/*
 * Draws one contestant's round picture and point count, and swells the circle while that side
 * leads. The Initialize overloads share the points and lead handling and differ in where a new
 * picture comes from. SetWinner only flips a flag; Update moves the animation toward it and Paint
 * turns the result into a radius.
 */
#include "game/match/progress/challange_progression_avatar.h"

#include "engine/paint/painter.h"
#include "game/backend/web_service.h"
#include "game/kit/art/surfaces.h"
#include "game/kit/kit.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

/// How an avatar grows when its side takes the lead.
struct ComboChallengeProgressionData {
    float LooserSize = 1;
    float WinnerSize = 1.2f;
    float AnimationTime = 0.2f;
    Ease Curve = Ease::InOutQuad;
};
constexpr ComboChallengeProgressionData Data;

} // namespace

ChallangeProgressionAvatar& ChallangeProgressionAvatar::Create(Node& parent, std::string name,
                                                               const Placement& placement, Color rim,
                                                               SpritePtr picture) {
    Node& node = parent.AddChild(std::move(name), placement);
    auto& avatar = node.Add<ChallangeProgressionAvatar>();
    avatar.color = rim;
    avatar.playerAvatar = std::move(picture);
    avatar.playerPointsText = kit::Number(
        node, {.name = "Points", .place = Place::Bottom(-70, 130, 60), .text = "0", .size = 58, .outlined = true});
    return avatar;
}

void ChallangeProgressionAvatar::Initialize(int points, bool newIsWinner) {
    // Negative points show as 0 here. UpdatePoints itself does not clamp.
    UpdatePoints(std::max(points, 0));
    isWinner = newIsWinner;
}

void ChallangeProgressionAvatar::Initialize(const std::string& newAvatarURL, int points, bool newIsWinner) {
    Initialize(points, newIsWinner);
    if (newAvatarURL.empty()) return;
    // The points are already set, and the current picture stays on show until a successful reply
    // replaces it.
    WebService::Instance()->GetSprite(newAvatarURL, Guard(this, [this](const WebService::SpriteResult& result) {
                                          if (result.Succeeded()) playerAvatar = result.Data;
                                      }));
}

void ChallangeProgressionAvatar::Initialize(SpritePtr avatarSprite, int points, bool newIsWinner) {
    Initialize(points, newIsWinner);
    if (avatarSprite) playerAvatar = std::move(avatarSprite);
}

void ChallangeProgressionAvatar::UpdatePoints(int points) {
    playerPointsText->SetText(LocalizedDigits(points));
}

void ChallangeProgressionAvatar::Update() {
    // A full change takes 0.2 seconds: a frame of 0.02 seconds moves the lead by 0.1. A change of
    // leader halfway turns back from the current size without a jump.
    m_lead = MoveTowards(m_lead, isWinner ? 1 : 0, Time::Delta() / Data.AnimationTime);
}

void ChallangeProgressionAvatar::Paint(Painter& painter, Vec2 size) {
    const Vec2 centre = size / 2.0f;
    // A node 92 wide gives a radius of 46 while trailing and 55.2 while leading, so the leader is
    // drawn past the node's own bounds.
    const float radius = size.x / 2 * Lerp(Data.LooserSize, Data.WinnerSize, Eased(Data.Curve, m_lead));
    // The rim keeps its width of 9 at either size.
    const float inner = radius - 9;
    painter.Circle(centre, radius, kit::Inked(color, 0));
    painter.Circle(centre, inner, {.fill = kit::Night});
    if (playerAvatar)
        painter.Image(*playerAvatar, Area::Around(centre, Vec2{2 * inner}), {.fit = ImageFit::Cover, .radius = inner});
}

} // namespace QovGameLogic
