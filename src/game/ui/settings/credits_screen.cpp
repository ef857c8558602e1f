#include "game/ui/settings/credits_screen.h"

namespace QovGameLogic {
namespace {

/// A roll that does not repeat stops this share of its length before its end.
constexpr float Tail = 0.1f;

} // namespace

void CreditsScreen::CheckMovement(Vec2 position) {
    if (repeat && position.y <= 0) Rewind();
}

void CreditsScreen::Update() {
    timeCount += Time::Delta();
    if (timeCount < delay) return;
    const Vec2 position = content->AnchoredPosition();
    const float end = (1 - Tail) * content->Size().y - node().Size().y;
    if (repeat || position.y <= end) content->SetAnchoredPosition(position + Vec2{0, speed});
}

void CreditsScreen::Rewind() {
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
}

} // namespace QovGameLogic
