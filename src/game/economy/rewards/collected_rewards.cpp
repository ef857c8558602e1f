/*
 * Lays small copies of the collected entries out in a centred grid, and later sends them off to
 * the place where coins or tricks are shown. `Show` fills the node with one child per copy, and
 * `FlyAway` walks those same children, so it has to come after `Show` and tells a card from the
 * rest by the child alone. `LandingOf` looks up the target at the moment of flight.
 */
#include "game/economy/rewards/collected_rewards.h"

#include "game/economy/rewards/reward_pictures.h"
#include "game/kit/kit.h"
#include "game/kit/views/readable_words.h"
#include "game/ui/menu/menu_navigation.h"
#include "game/ui/sound/sound_manager.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {
namespace {

constexpr Vec2 Cell{kit::CardWidth + 36, kit::CardHeight + 70};
constexpr float SpringSeconds = 0.6f, Stagger = 0.05f;

/// Right and down from the middle, with each row centred.
Vec2 CellCentre(int index, int count, int columns) {
    // With 5 copies in 3 columns there are 2 rows, and the copy at index 3 opens the second, which
    // holds 2: it lies at -0.5 cells across and 0.5 down.
    const int row = index / columns, rows = (count + columns - 1) / columns;
    const int inRow = std::min(columns, count - row * columns);
    return Cell * Vec2{index % columns - (inRow - 1) / 2.0f, row - (rows - 1) / 2.0f};
}

void BuildCopy(Node& copy, const RewardModel& entry) {
    const CardPtr card = CardOf(entry);
    if (card) {
        ShowCardFace(kit::Card(copy, {.place = Place::Fill()}), *card);
    } else {
        kit::Picture(copy, {.sprite = PictureOf(entry)});
    }
    kit::Tag(copy, {.place = Place::Bottom(-42, 0, 58),
                    .text = Format(card ? "×{0}" : "+{0}", std::max(entry.quantity, 1u)),
                    .color = kit::Sun});
}

} // namespace

void CollectedRewards::Show(const RewardList& entries) {
    RewardList shown = entries;
    // The list is a copy, so the caller keeps its cosmetics; dropping them before the count leaves
    // no gap in the grid. No entry may be null.
    std::erase_if(shown, [](const RewardPtr& entry) { return entry->rewardType == Enums::RewardsTypes::Cosmetic; });
    const int count = static_cast<int>(shown.size());
    const int columns = count == 4 ? 2 : count <= 6 ? 3 : 4;
    const int rows = (count + columns - 1) / columns;
    // Smaller still where the rows would not fit in the room above the bag.
    const float scale = std::min(count <= 2   ? 1.6f
                                 : count <= 6 ? 1.2f
                                 : count <= 8 ? 0.95f
                                              : 0.82f,
                                 node().Size().y / (static_cast<float>(rows) * Cell.y));

    for (int i = 0; i < count; ++i) {
        const Vec2 centre = CellCentre(i, count, columns) * scale;
        Node& copy = node().AddChild("Collected", Place::Centre(centre.x, centre.y, kit::CardWidth, kit::CardHeight));
        BuildCopy(copy, *shown[i]);
        // It springs in from nothing and shrinks away in flight: its words show only while they can be read.
        copy.Add<kit::ReadableWords>();
        // The newest copy becomes the first child, which is why `FlyAway` meets the last one
        // first.
        copy.MoveToFirst();
        copy.SetLocalScale(0);
        Tween::Scale(copy, Vec3{scale}, SpringSeconds).With(Ease::OutElastic).Delay(i * Stagger).Unscaled();
    }
}

Vec3 CollectedRewards::LandingOf(bool isCard) const {
    const Node* const shown = isCard ? FindMenuButton(MenuTab::Tricks) : static_cast<Node*>(ProfileView::coinsTranform);
    if (shown && shown->IsActiveInHierarchy()) return shown->Position();
    return (isCard ? cardsPositionReference : coinsPositionReference)->Position();
}

void CollectedRewards::FlyAway() {
    float delay = 0;
    for (Node* copy : node().Children()) {
        const bool isCard = copy->GetInChildren<kit::CardView>() != nullptr;
        const Vec3 target = LandingOf(isCard);
        // The spring may still be running, and its scale would fight the shrinking that starts
        // here.
        Tween::CancelOn(copy);
        Tween::Move(*copy, target, FlightSeconds).With(Ease::OutCubic).Delay(delay).Unscaled();
        Tween::Scale(*copy, Vec3{0}, FlightSeconds).Delay(delay).Unscaled();
        // Delayed by the flight as well, so the sound falls on the landing: the third copy leaves
        // at 0.1 s and is heard at 0.7 s.
        SoundManager::instance()->PlaySound(isCard ? "getCard" : "ui_buyCoins", false, -1, delay + FlightSeconds);
        delay += Stagger;
    }
}

} // namespace QovGameLogic
