/*
 * Picks a view by kind and drives the parts that a builder has wired into it: speaker, bubble
 * animation, side hints, backdrop and touches. The methods keep no state of their own; what they
 * change lives in the nodes they refer to. Those nodes must therefore be set before the calls,
 * apart from the few that are checked for null.
 */
#include "game/tutorial/views/tutorial_ui.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "game/kit/kit.h"

namespace QovGameLogic {

Ref<TutorialUI> TutorialUI::OfKind(const std::vector<Ref<TutorialUI>>& views, TutorialModalType kind) {
    for (const Ref<TutorialUI>& view : views) {
        if (view->ModaType == kind) return view;
    }
    // The second pass looks for `Normal`, so it cannot recurse again; without such a view the
    // result is null.
    return kind == TutorialModalType::Normal ? nullptr : OfKind(views, TutorialModalType::Normal);
}

bool TutorialUI::AnySpeaks() {
    const std::vector<TutorialUI*> views = Instances<TutorialUI>::Active();
    return std::any_of(views.begin(), views.end(), [](const TutorialUI* view) {
        return view->InfoPanel && view->InfoPanel->IsActiveInHierarchy() && view->DialogArea &&
               view->DialogArea->IsActiveInHierarchy() && view->TextField && !view->TextField->GetText().empty();
    });
}

void TutorialUI::ShowSpeaker(Dialog::Person speaker) {
    ShowSpeaker(Sprites::Load("Speakers/" + EnumName(speaker)), Localized("Speaker" + EnumName(speaker)));
}

void TutorialUI::ShowSpeaker(SpritePtr picture, const std::string& name) {
    // Without a picture the name is left alone too.
    if (!Coach) return;
    Coach->sprite = std::move(picture);
    speakerName->SetText(name);
}

void TutorialUI::PlayPopAnimation() {
    TextBubble->Play(PopAnimation);
}

void TutorialUI::PlayIdleAnimation() {
    TextBubble->Play(IdleAnimation);
}

void TutorialUI::PlayAVerySpecificAnimation(int index) {
    // Hints already showing stay up until StopAllSpecificAnimation hides them.
    if (index < std::ssize(SpecificsAnimations)) SpecificsAnimations.at(index)->SetActive(true);
}

void TutorialUI::StopAllSpecificAnimation() {
    for (const Ref<Node>& animation : SpecificsAnimations) animation->SetActive(false);
}

void TutorialUI::ChangeButtonColor(Color colour) {
    backdrop->color = colour;
}

void TutorialUI::TakeTaps(bool takes) {
    FowardButton->interactable = FowardButton->catchesTouches = takes;
}

void TutorialUI::KeepClearOf(const Node& target) {
    // Enough for the status bar above, and for the hand beside the target.
    constexpr float Clearance = 190;
    const Bounds2 bounds = target.WorldBounds();
    const Bounds2 area = DialogArea->WorldBounds();
    // Already clear above or below, so the area stays where it is.
    if (area.min.y > bounds.max.y + Clearance || area.max.y < bounds.min.y - Clearance) return;
    const Vec2 size = DialogArea->Size();
    const bool targetIsLow = bounds.Centre().y < ScreenShape::Height() / 2;
    // For a target whose top is at 500, the area's foot goes to 690. The limit keeps its top on
    // the screen, even at the cost of some clearance.
    const float above = std::min(bounds.max.y + Clearance, ScreenShape::Height() - size.y);
    const float below = std::max(bounds.min.y - Clearance - size.y, 0.0f);
    DialogArea->SetPlacement(Place::Bottom(targetIsLow ? above : below, size.x, size.y));
}

} // namespace QovGameLogic
