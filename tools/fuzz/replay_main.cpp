// Without libFuzzer a fuzzer is this: it runs each file that it is given, or that lies in a folder it is given, once.
// Flags such as libFuzzer's -runs=0 are passed over, so that one test command suits both builds.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_target.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> Inputs(int count, char** arguments) {
    std::vector<fs::path> inputs;
    for (int i = 1; i < count; ++i) {
        const fs::path argument = arguments[i];
        if (argument.string().starts_with('-')) continue;
        if (!fs::is_directory(argument)) {
            inputs.push_back(argument);
            continue;
        }
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(argument)) {
            if (entry.is_regular_file()) inputs.push_back(entry.path());
        }
    }
    std::ranges::sort(inputs);
    return inputs;
}

} // namespace

int main(int count, char** arguments) {
    const std::vector<fs::path> inputs = Inputs(count, arguments);
    if (inputs.empty()) {
        std::cerr << "Give the files or folders of inputs to run\n";
        return 2;
    }
    for (const fs::path& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        std::cout << input.filename().string() << std::endl;
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::cout << inputs.size() << " inputs ran\n";
    return 0;
}
