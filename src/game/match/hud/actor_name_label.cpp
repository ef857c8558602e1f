#include "game/match/hud/actor_name_label.h"

#include "engine/paint/painter.h"
#include "game/kit/art/surfaces.h"
#include "game/kit/kit.h"

namespace QovGameLogic {

std::string AddSpacesBeforeCapital(std::string_view name) {
    std::string spaced;
    for (const char letter : name) {
        if (letter >= 'A' && letter <= 'Z' && !spaced.empty() && spaced.back() >= 'a' && spaced.back() <= 'z')
            spaced += ' ';
        spaced += letter;
    }
    return spaced;
}

void ShowActorNameLabel(Node& parent, const std::string& name) {
    constexpr float SlideSeconds = 0.3f;
    constexpr float StaySeconds = 1.2f;
    parent.DestroyChildren();
    Node& label =
        kit::Sketch(parent, "ActorName", Place::Centre(-ScreenWidth, 0, 680, 130), [](Painter& painter, Vec2 size) {
            painter.Box(Area::Of(size), kit::Inked(kit::ColorsOf(kit::Tone::Video).Face(), 16, kit::Lean));
        }).node();
    kit::Title(label, {.name = "Name",
                       .place = Place::Fill(30, 8, 30, 8),
                       .text = Replace(name, "_", " "),
                       .color = kit::Ink,
                       .outlined = false});
    Tween::MoveAnchored(label, {0, 0}, SlideSeconds).With(Ease::OutBack);
    Tween::MoveAnchored(label, {ScreenWidth, 0}, SlideSeconds).With(Ease::InBack).Delay(SlideSeconds + StaySeconds);
    label.DestroyAfter(2 * SlideSeconds + StaySeconds);
}

} // namespace QovGameLogic
