#include "game/ui/settings/credits_screen.h"

#include <algorithm>

#include "engine/ui/group.h"

namespace QovGameLogic {
namespace {

/// A roll that does not repeat stops this share of its length before its end.
constexpr float Tail = 0.1f;
/// A line shows in full down to this share of its height inside the window, and not at all when cut further.
constexpr float LeastShownShare = 0.9f;

} // namespace

void CreditsScreen::CheckMovement(Vec2 position) {
    if (repeat && position.y <= 0) Rewind();
}

void CreditsScreen::Update() {
    timeCount += Time::Delta();
    if (timeCount >= delay) Roll();
    FadeCutLines();
}

void CreditsScreen::Roll() {
    const Vec2 position = content->AnchoredPosition();
    const float end = (1 - Tail) * content->Size().y - node().Size().y;
    if (repeat || position.y <= end) content->SetAnchoredPosition(position + Vec2{0, speed});
}

/// The roll passes the window's edges: a line that an edge cuts fades away rather than show letters sliced through.
void CreditsScreen::FadeCutLines() {
    const Bounds2 window = node().WorldBounds();
    for (Node* line : content->Children()) {
        const Bounds2 box = line->WorldBounds();
        const float height = box.max.y - box.min.y;
        if (height <= 0) continue;
        const float shown =
            std::clamp(std::min(box.max.y, window.max.y) - std::max(box.min.y, window.min.y), 0.0f, height);
        const float share = shown / height;
        line->GetOrAdd<Group>().alpha = std::clamp((share - LeastShownShare) / (1 - LeastShownShare), 0.0f, 1.0f);
    }
}

void CreditsScreen::Rewind() {
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
}

} // namespace QovGameLogic
