#include "game/tricks/screens/card_dragger.h"

#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/pointer.h"
#include "game/tricks/screens/reorderable_list.h"

namespace QovGameLogic {
namespace {

constexpr float CarriedTilt = 6;

/// The place in the list of the card under the point, or else the list's end.
int IndexAt(const Node& content, Vec2 point) {
    for (const Node* card : content.Children()) {
        if (card->WorldBounds().Contains(point)) return card->SiblingIndex();
    }
    return static_cast<int>(content.Children().size());
}

} // namespace

void CardDragger::Update() {
    if (!Input::PointerHeld()) {
        timecount = 0;
        if (selectedCard) Drop();
        return;
    }
    if (!selectedCard) WatchPress();
    if (selectedCard) selectedCard->SetPosition({Input::PointerPosition(), 0});
}

void CardDragger::WatchPress() {
    // The press is not a card's when a screen lies over this one, or once it has become a scroll.
    const Control* const pressed = Pointer::Pressed();
    if (!pressed || !pressed->node().Get<ReorderableListElement>()) return;
    if (glm::distance(Input::PointerPosition(), Input::PressPosition()) > StrayDistance) return;
    timecount += Time::Delta();
    if (timecount >= limit) Lift(pressed->node());
}

void CardDragger::Lift(Node& card) {
    m_home = card.GetInParents<ReorderableList>();
    // As large as the card, so that the list keeps its hole and a drop back into it finds it.
    const Vec2 size = card.Size();
    m_gap = m_home->content->AddChild("Gap", Place::Size(size.x, size.y));
    m_gap->SetSiblingIndex(card.SiblingIndex());
    card.SetParent(&node(), Keeping::World);
    card.SetLocalEuler({0, 0, CarriedTilt});
    selectedCard = card;
    m_home->onGrabbed();
}

void CardDragger::Drop() {
    Node& card = *std::exchange(selectedCard, nullptr);
    const Vec2 point = Input::PointerPosition();
    const int homeIndex = m_gap->SiblingIndex();

    // Looked up while the hole is still there: a card dropped on it goes back where it was picked up.
    const auto taker = std::ranges::find_if(
        lists, [point](const auto& list) { return list->IsActiveAndEnabled() && list->Accepts(point); });
    ReorderableList& list = taker == lists.end() ? *m_home : **taker;
    int index = taker == lists.end() ? homeIndex : IndexAt(*list.content, point);
    if (&list == m_home.Get() && index > homeIndex) --index;
    m_gap->SetParent(&node());
    m_gap->Destroy();

    card.SetLocalRotation(NoRotation);
    card.SetParent(list.content);
    card.SetSiblingIndex(index);
    list.onAdded();
    onReleased();
}

} // namespace QovGameLogic
