#pragma once

namespace nd::testing_support {

/// Puts the program back as it was before its first test. Each test binary links the one for its layers.
void StartAfresh();

} // namespace nd::testing_support
