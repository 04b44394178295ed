// Runs a fuzz target without libFuzzer, in the dev build (GCC, ASan and UBSan): every file of
// the corpus folders once, then N inputs made from them by seeded random edits. CI runs the
// targets this way, so they need no second build of the game; scripts/fuzz keeps libFuzzer,
// whose coverage guidance is what a deep run needs.
//
//   replay_<target> [--runs N] [--seed S] [--artifact-prefix PATH] FOLDER_OR_FILE...
//
// Each input is written to PATH + "crash-<run>" (as libFuzzer names its artifacts) before it
// runs, and removed once it has passed: whatever takes the process down (ASan, UBSan, an
// exception out of the target, a hang that ctest's timeout ends) leaves the input behind.
#include <sanitizer/common_interface_defs.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "ReplayMutator.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = sw::fuzz::Bytes;

// libFuzzer's -max_len in scripts/fuzz.
constexpr size_t kMaxLength = 16384;

std::string artifactPrefix;
std::string pendingPath;  // the input being run, until it passes

void SayWhereTheInputIs() {
    if (!pendingPath.empty())
        std::fprintf(stderr, "replay: the input that failed is in %s\n", pendingPath.c_str());
}

void Run(const Bytes& input, const std::string& name) {
    pendingPath = artifactPrefix + "crash-" + name;
    {
        std::ofstream out(pendingPath, std::ios::binary);
        out.write(reinterpret_cast<const char*>(input.data()),
                  static_cast<std::streamsize>(input.size()));
    }
    LLVMFuzzerTestOneInput(input.data(), input.size());
    std::error_code error;
    std::filesystem::remove(pendingPath, error);
    pendingPath.clear();
}

void AddFile(const std::filesystem::path& file, std::vector<Bytes>& corpus) {
    std::ifstream in(file, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() > kMaxLength)
        bytes.resize(kMaxLength);
    corpus.push_back(std::move(bytes));
}

// Every regular file under each argument, in name order so that a seed repeats a run exactly.
std::vector<Bytes> ReadCorpus(const std::vector<std::string>& places) {
    std::vector<Bytes> corpus;
    for (const std::string& place : places) {
        std::error_code error;
        if (std::filesystem::is_regular_file(place, error)) {
            AddFile(place, corpus);
            continue;
        }
        if (!std::filesystem::is_directory(place, error))
            continue;  // a corpus not made yet (no deep run in this checkout)
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(place))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& file : files)
            AddFile(file, corpus);
    }
    return corpus;
}

}  // namespace

int main(int argc, char** argv) {
    long runs = 0;
    unsigned seed = 1;
    std::vector<std::string> places;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::strtol(argv[++i], nullptr, 10);
        else if (arg == "--seed" && i + 1 < argc)
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--artifact-prefix" && i + 1 < argc)
            artifactPrefix = argv[++i];
        else
            places.push_back(arg);
    }
    // ASan's reports end here (UBSan's runtime, a library of its own under GCC, keeps its own
    // callback and says nothing: its input is on disk all the same).
    __sanitizer_set_death_callback(SayWhereTheInputIs);
    std::set_terminate([] {
        // Said here, as the default handler would have: what the target let out.
        if (std::exception_ptr error = std::current_exception()) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "replay: the target let out an exception: %s\n", e.what());
            } catch (...) {
                std::fprintf(stderr, "replay: the target let out an exception\n");
            }
        }
        SayWhereTheInputIs();
        std::abort();
    });
    LLVMFuzzerInitialize(&argc, &argv);

    std::vector<Bytes> corpus = ReadCorpus(places);
    const size_t replayed = corpus.size();
    for (size_t i = 0; i < replayed; ++i)
        Run(corpus[i], "corpus-" + std::to_string(i));
    // Nothing to start from is a target that still gets inputs: edits of the empty input.
    if (corpus.empty())
        corpus.emplace_back();
    std::mt19937 random(seed);
    for (long run = 0; run < runs; ++run) {
        Bytes input = sw::fuzz::Mutate(corpus, random, kMaxLength);
        Run(input, "run-" + std::to_string(run));
    }
    std::printf("replay: %zu corpus inputs and %ld generated inputs (seed %u), no crash\n",
                replayed, runs, seed);
    return 0;
}
