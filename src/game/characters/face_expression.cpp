/*
 * Each frame, puts onto the head's material the face that suits the current clip, unless a
 * reaction set by React still has time left.
 */
#include "game/characters/face_expression.h"

#include "engine/animation/animator.h"
#include "game/characters/cosmetics/cosmetic_character_settings.h"

namespace QovGameLogic {

Expression FaceExpression::OfClip(std::string_view clip) {
    if (clip.starts_with("Celebration") || clip == "Pose_Cheer" || clip == "Pose_Victory") return Expression::Cheer;
    return clip.starts_with("Regret") ? Expression::Dismay : Expression::Smile;
}

void FaceExpression::Show(const Node& figure, Expression expression) {
    const MaterialPtr& skin = figure.Get<CosmeticCharacterSettings>()->headSkinMaterial;
    if (skin) skin->SetTexture("_Texture", WithExpression(skin->GetTexture("_Texture"), expression));
}

void FaceExpression::React(Expression expression, float seconds) {
    m_reaction = expression;
    m_reactionLeft = seconds;
}

void FaceExpression::Start() {
    m_animator = node().Get<Animator>();
}

void FaceExpression::LateUpdate() {
    // The count runs on below zero, which changes nothing, because React sets the time afresh. A
    // new reaction replaces the old one.
    m_reactionLeft -= Time::Delta();
    Show(node(), m_reactionLeft > 0 ? m_reaction : OfClip(m_animator->CurrentState().name));
}

} // namespace QovGameLogic
