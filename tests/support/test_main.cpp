#include <gtest/gtest.h>

#include "base/log.h"

namespace {

/// Fails a test during which something logged a fault that the test did not claim with Log::TakeFaults.
class FaultListener : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& fault : nd::Log::TakeFaults()) ADD_FAILURE() << "Fault: " << fault;
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FaultListener);
    return RUN_ALL_TESTS();
}
