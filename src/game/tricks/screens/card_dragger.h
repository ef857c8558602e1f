#pragma once
#include "game/prelude.h"

namespace QovGameLogic {

class ReorderableList;

/// Lifts a card that is pressed for long enough, carries it with the pointer and drops it on a list. A shorter press
/// is the card's own tap, and one that moves is the scroll view's. Put it on a node over the lists.
class CardDragger : public Component {
public:
    /// The seconds of holding that lift a card.
    static constexpr float limit = 0.25f;
    /// A press that strays farther than this, in points, lifts nothing: it scrolls the screen, whose scroll views
    /// take a drag from this distance on.
    static constexpr float StrayDistance = 20;

    void Update() override;

    /// In the order in which they are offered a drop.
    std::vector<Ref<ReorderableList>> lists;
    Event<> onReleased;

    /// Null while no card is carried.
    Ref<Node> selectedCard;

private:
    void WatchPress();
    void Lift(Node& card);
    void Drop();

    float timecount = 0;
    Ref<ReorderableList> m_home;
    /// Keeps the lifted card's place in its list.
    Ref<Node> m_gap;
};

} // namespace QovGameLogic
