/*
 * Shows a star's name on a slanted plate that slides in from the left, waits, and slides out to
 * the right. The label removes itself, so the caller has nothing to clean up.
 */
#include "game/match/hud/actor_name_label.h"

#include "engine/paint/painter.h"
#include "game/kit/art/surfaces.h"
#include "game/kit/kit.h"

namespace QovGameLogic {

std::string AddSpacesBeforeCapital(std::string_view name) {
    std::string spaced;
    for (const char letter : name) {
        // Splits only where a small letter meets a capital: "BlueFox" becomes "Blue Fox", while
        // "ABCat" and names that already have spaces stay as they are.
        if (letter >= 'A' && letter <= 'Z' && !spaced.empty() && spaced.back() >= 'a' && spaced.back() <= 'z')
            spaced += ' ';
        spaced += letter;
    }
    return spaced;
}

void ShowActorNameLabel(Node& parent, const std::string& name) {
    constexpr float SlideSeconds = 0.3f;
    constexpr float StaySeconds = 1.2f;
    // Removes a label that is still on its way, so two names never overlap. Anything else under
    // the parent goes too.
    parent.DestroyChildren();
    Node& label =
        kit::Sketch(parent, "ActorName", Place::Centre(-ScreenShape::Width(), 0, 680, 130),
                    [](Painter& painter, Vec2 size) {
                        painter.Box(Area::Of(size), kit::Inked(kit::ColorsOf(kit::Tone::Video).Face(), 16, kit::Lean));
                    })
            .node();
    kit::Title(label, {.name = "Name",
                       .place = Place::Fill(30, 8, 30, 8),
                       .text = Replace(name, "_", " "),
                       .color = kit::Ink,
                       .outlined = false,
                       .personsName = true});
    Tween::MoveAnchored(label, {0, 0}, SlideSeconds).With(Ease::OutBack);
    // It leaves without swinging back first, which would pull it against the left edge while the match runs slow.
    Tween::MoveAnchored(label, {ScreenShape::Width(), 0}, SlideSeconds)
        .With(Ease::InCubic)
        .Delay(SlideSeconds + StaySeconds);
    // 2 * 0.3 + 1.2 is 1.8 seconds, the moment the second slide ends: it starts at 1.5 and takes
    // 0.3.
    label.DestroyAfter(2 * SlideSeconds + StaySeconds);
}

} // namespace QovGameLogic
