#include "game/tutorial/widgets/lesson_hint.h"

#include "game/kit/kit.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/tutorial/views/tapping_hand.h"

namespace QovGameLogic {
namespace {

constexpr float HandScale = 0.7f;

} // namespace

void LessonHint::AddIfUnplayed(Node& target, std::string lesson, std::function<bool()> leadsThere) {
    if (TutorialManager::IsTutorialAlreadyPlayed(lesson)) return;
    // Smaller than a lesson's hand, and with the finger on the top of what it points at, so that the hand leaves
    // what the target writes at its foot (a bag's countdown) readable.
    Node& hand = AddTappingHand(target, Place::Centre(40, -80, 0, 0));
    hand.SetLocalScale(Vec3{HandScale});
    hand.name = "LessonHint";
    hand.SetActive(false);

    auto& hint = target.Add<LessonHint>();
    hint.m_lesson = std::move(lesson);
    hint.m_leadsThere = std::move(leadsThere);
    hint.m_hand = hand;
}

void LessonHint::Update() {
    // The coach has a hand of his own.
    m_hand->SetActive(m_leadsThere() && !Scenes::IsPresent(TutorialManager::SceneName) &&
                      !TutorialManager::IsTutorialAlreadyPlayed(m_lesson));
}

} // namespace QovGameLogic
