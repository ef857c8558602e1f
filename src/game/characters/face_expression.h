#pragma once

#include "game/prelude.h"

#include "game/characters/textures/skin_textures.h"

namespace nd {
class Animator;
} // namespace nd

namespace QovGameLogic {

/// On a figure's root: gives the face the expression that goes with the clip being played.
class FaceExpression : public Component {
public:
    static Expression OfClip(std::string_view clip);
    static void Show(const Node& figure, Expression expression);

    /// Overrides the clip's expression for a while.
    void React(Expression expression, float seconds);

    void Start() override;
    void LateUpdate() override;

private:
    Ref<Animator> m_animator;
    Expression m_reaction = Expression::Smile;
    float m_reactionLeft = 0;
};

} // namespace QovGameLogic
