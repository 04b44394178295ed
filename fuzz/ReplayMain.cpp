// Runs a fuzz target without libFuzzer, in the dev build (GCC, ASan and UBSan): every file of
// the corpus folders once, then N inputs made from them by seeded random edits. CI runs the
// targets this way, so they need no second build of the game; scripts/fuzz keeps libFuzzer,
// whose coverage guidance is what a deep run needs.
//
//   replay_<target> [--runs N] [--seed S] [--artifact-prefix PATH] FOLDER_OR_FILE...
//
// An input that a sanitizer stops on, or that throws out of the target, is written to
// PATH + "crash-<run>" (as libFuzzer writes its artifacts) before the process dies.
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

const Bytes* current = nullptr;
std::string currentName;
std::string artifactPrefix;

void WriteCurrentInput() {
    if (!current)
        return;
    const std::string path = artifactPrefix + "crash-" + currentName;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(current->data()),
              static_cast<std::streamsize>(current->size()));
    std::fprintf(stderr, "replay: the input that failed is in %s\n", path.c_str());
    current = nullptr;  // once, however the process goes down
}

void Run(const Bytes& input, const std::string& name) {
    current = &input;
    currentName = name;
    LLVMFuzzerTestOneInput(input.data(), input.size());
    current = nullptr;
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
    __sanitizer_set_death_callback(WriteCurrentInput);
    std::set_terminate([] {
        WriteCurrentInput();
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
