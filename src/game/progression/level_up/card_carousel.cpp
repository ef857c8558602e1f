/*
 * Places the visible cards on an ellipse each frame, then orders them by nearness.
 */
#include "game/progression/level_up/card_carousel.h"

namespace QovGameLogic {

void CardCarousel::LateUpdate() {
    m_turn = std::fmod(m_turn + speed * Time::UnscaledDelta(), 360.0f);
    std::vector<Ref<Node>> shown = cards;
    // Hidden cards drop out before the angles are shared: three visible cards stand 120 degrees
    // apart, however many are listed.
    std::erase_if(shown, [](Node* card) { return !card->IsActive(); });

    std::multimap<float, Node*> byNearness;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const float angle = glm::radians(m_turn + 360.0f * static_cast<float>(i) / static_cast<float>(shown.size()));
        const float nearness = std::cos(angle);
        shown[i]->SetAnchoredPosition({radii.x * std::sin(angle), -radii.y * nearness});
        shown[i]->SetLocalScale(0.84f + 0.16f * nearness);
        shown[i]->SetLocalEuler({0, 0, -9 * std::sin(angle)});
        byNearness.emplace(nearness, shown[i]);
    }
    // The map runs from the farthest to the nearest, so the nearest card is moved last and ends in
    // front. Equal values are kept, as two cards often share one.
    for (const auto& [nearness, card] : byNearness) card->MoveToLast();
}

} // namespace QovGameLogic
