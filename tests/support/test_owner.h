#pragma once

#include <string>

#include "engine/core/object.h"

namespace nd::testing_support {

/// Owns listeners that capture a test's locals. Declare it after what they capture: once it is destroyed they fall
/// silent, even if what they listen to lives on until the program is put back after the test. Give it to listeners
/// only, as nothing may hold on to its memory.
class TestOwner final : public Object {
public:
    TestOwner() = default;
    TestOwner(const TestOwner&) = delete;
    TestOwner& operator=(const TestOwner&) = delete;
    ~TestOwner() override = default;

    [[nodiscard]] std::string Describe() const override { return "The test"; }
};

} // namespace nd::testing_support
