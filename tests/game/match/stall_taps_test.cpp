/*
 * Plays one stall outside its lesson and checks that the hidden balance groove still marks a place
 * where a touch counts: the touch completes a step, and the match then ends with one successful
 * grade.
 */
#include "game/match/match_test.h"
#include "game/match/stall/stall_controller.h"

namespace QovGameLogic {
namespace {

/// "First Hold": a stall and nothing else.
const std::vector<int> OneStall{6};

TEST_F(MatchTest, OutsideTheStallsLessonNoKnobShowsAndATouchWhereItWouldStandGrades) {
    driving::OpenExhibition(OneStall);
    AwaitMatch();
    driver.Run("tap 0.5 0.3");
    driver.Until("the stall bar to take taps", [] {
        const StallController* stall = FindComponent<StallController>();
        return stall && stall->TakesTaps();
    });
    const StallController& stall = *FindComponent<StallController>();
    ASSERT_TRUE(stall.balanceGroove);
    EXPECT_FALSE(stall.balanceGroove->IsActiveInHierarchy());
    // The groove is inactive, yet its bounds still give the point to touch.
    driver.TapAt(stall.balanceGroove->WorldBounds().Centre());
    EXPECT_EQ(stall.StepsDone(), 1);
    PlayOn({.skill = Skill::Perfect});
    ASSERT_EQ(Grades().size(), 1U);
    EXPECT_TRUE(IsSuccess(Grades().front()));
}

} // namespace
} // namespace QovGameLogic
