#pragma once

#include <cstddef>
#include <cstdint>

/// What libFuzzer calls with each input; the replay main calls it with each file of a corpus. A fault aborts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
