#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "support/raw_http_client.h"

namespace nd::service {

/// Sends `request` on one connection to `port` once for each of the benchmark's iterations, each after the previous
/// answer, and counts the calls as its items. A failed call ends the benchmark with an error.
inline void CallRepeatedly(benchmark::State& state, int port, const std::string& request) {
    RawHttpClient client{port};
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the library's counter
        client.Write(request);
        if (client.Read().Succeeded()) continue;
        state.SkipWithError("The call failed");
        break;
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace nd::service
