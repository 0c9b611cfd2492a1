// Replays a fuzzer's seed corpus through its entry point, so every compiler runs the corpus in CTest.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/core/AtomicFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// An exit code of 0 means at least one input ran and every file found could be read. A check that
// fails inside the entry point aborts the process, so it never reaches the return below.
int main(int argc, char** argv) {
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        std::vector<std::filesystem::path> files;
        std::error_code ec;
        // A path that does not exist is no directory either, so it goes on as a plain file and
        // fails at the read below with a message.
        if (std::filesystem::is_directory(argv[i], ec)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[i], ec))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else {
            files.emplace_back(argv[i]);
        }
        for (const auto& file : files) {
            auto bytes = platform::ReadWholeFile(file);
            if (!bytes) {
                std::fprintf(stderr, "cannot read %s\n", file.c_str());
                return 1;
            }
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
            ++replayed;
        }
    }
    std::printf("replayed %d inputs\n", replayed);
    // No arguments or an empty corpus folder counts as a failure, so the test cannot pass without
    // running an input.
    return replayed > 0 ? 0 : 1;
}
