#include <gtest/gtest.h>

#include "base/log.h"
#include "base/process_state.h"
#include "support/start_afresh.h"

namespace {

/// Ends each test with the program put back as it found it, so that tests pass in one process in any order. Fails a
/// test during which something logged a fault that the test did not claim with Log::TakeFaults, or after which some
/// registered state is not as the process started.
class FreshStartListener : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        nd::testing_support::StartAfresh();
        for (const std::string& fault : nd::Log::TakeFaults()) ADD_FAILURE() << "Fault: " << fault;
        for (const std::string& where : nd::ProcessState::Changed()) ADD_FAILURE() << "Not put back: " << where;
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStartListener);
    return RUN_ALL_TESTS();
}
