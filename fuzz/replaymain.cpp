// Runs a fuzz target's entry point once on every file named on the command line, or found under a
// folder named there, so that any build can replay a corpus, or one crashing input, without
// libFuzzer.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

namespace fs = std::filesystem;

bool collectInputs(const fs::path &named, std::vector<fs::path> &inputs)
{
    std::error_code error;
    if (fs::is_regular_file(named, error)) {
        inputs.push_back(named);
        return true;
    }
    if (!fs::is_directory(named, error))
        return false;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(named))
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    return true;
}

std::vector<std::uint8_t> readInput(const fs::path &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " FILE_OR_FOLDER...\n";
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (!collectInputs(argv[i], inputs)) {
            std::cerr << argv[i] << ": no such file or folder\n";
            return 2;
        }
    }
    // A corpus that went missing must not pass as one that holds no faults.
    if (inputs.empty()) {
        std::cerr << "no inputs found\n";
        return 2;
    }
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path &path : inputs) {
        // Named first, so that the input that brings the run down is the last one printed.
        std::cerr << "replaying " << path.string() << '\n';
        // A buffer of exactly the input's size, so that the sanitizers see a read past its end.
        const std::vector<std::uint8_t> input = readInput(path);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::cerr << "replayed " << inputs.size() << " inputs\n";
    return 0;
}
