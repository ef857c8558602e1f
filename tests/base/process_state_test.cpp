/*
 * Registers values and callbacks with StartState, disturbs them, and checks that
 * ProcessState::Reset puts them back and that ProcessState::Changed reports what differs. The
 * registrations are locals, so they end with the block that declares them.
 */
#include "base/process_state.h"

#include <gmock/gmock.h>

namespace nd {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

TEST(ProcessState, PutsBackWhatWasDeclaredAndSaysWhereEachChangeLies) {
    std::vector<std::string> names{"first"};
    const StartState namesAtStart{names};
    int count = 3;
    // The registration must stay on the very next line, since its line number is what the report
    // is expected to end with.
    const int countLine = __LINE__ + 1;
    const StartState countAtStart{count};

    names.emplace_back("second");
    count = 5;
    EXPECT_THAT(ProcessState::Changed(), ElementsAre(StartsWith("tests/base/process_state_test.cpp:"),
                                                     EndsWith("process_state_test.cpp:" + std::to_string(countLine))));

    ProcessState::Reset();
    EXPECT_THAT(names, ElementsAre("first"));
    EXPECT_EQ(count, 3);
    EXPECT_THAT(ProcessState::Changed(), IsEmpty());
}

TEST(ProcessState, PutsTheLatestBackFirstAndForgetsARegistrationThatIsGone) {
    std::vector<std::string> order;
    const StartState older{[&] { order.emplace_back("older"); }, [] { return true; }};
    {
        // The second callback answers false where the others answer true, so a registration that
        // outlived this block would show in Changed as well as in order.
        const StartState gone{[&] { order.emplace_back("gone"); }, [] { return false; }};
    }
    const StartState newer{[&] { order.emplace_back("newer"); }, [] { return true; }};

    ProcessState::Reset();
    EXPECT_THAT(order, ElementsAre("newer", "older"));
    EXPECT_THAT(ProcessState::Changed(), IsEmpty());
}

} // namespace
} // namespace nd
