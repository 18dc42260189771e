// Runs a fuzz target without libFuzzer, for compilers that have none: every file of
// the seed corpus, then a number of seeded mutations of them. A short, repeatable
// stand-in for a fuzzing run in the default tests; the real runs use libFuzzer.
//
// usage: FUZZ_TARGET [--runs N] [--seed S] CORPUS_DIR...

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::string;

void run(const Bytes& input) {
    // Its own copy, so reading past the end is caught by AddressSanitizer.
    std::vector<std::uint8_t> copy(input.begin(), input.end());
    LLVMFuzzerTestOneInput(copy.data(), copy.size());
}

Bytes mutate(const std::vector<Bytes>& corpus, std::mt19937_64& random) {
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    Bytes input = corpus[pick(corpus.size())];
    const std::size_t edits = 1 + pick(8);
    for (std::size_t i = 0; i < edits; ++i) {
        const std::size_t at = input.empty() ? 0 : pick(input.size() + 1);
        switch (pick(5)) {
        case 0:  // a random byte in place of one
            if (!input.empty()) input[pick(input.size())] = static_cast<char>(random());
            break;
        case 1:  // a random byte put in
            input.insert(at, 1, static_cast<char>(random()));
            break;
        case 2:  // a run taken out
            if (!input.empty()) input.erase(pick(input.size()), 1 + pick(8));
            break;
        case 3: {  // a piece of another input put in
            const Bytes& other = corpus[pick(corpus.size())];
            if (!other.empty()) {
                const std::size_t from = pick(other.size());
                input.insert(at, other.substr(from, 1 + pick(other.size() - from)));
            }
            break;
        }
        default:  // an interesting byte: digits, signs, separators, line ends
            input.insert(at, 1, "0123456789-+.,eE \t\n#\r"[pick(21)]);
            break;
        }
    }
    return input;
}

}  // namespace

int main(int argc, char** argv) {
    long runs = 0;
    std::uint64_t seed = 1;
    std::vector<Bytes> corpus;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else {
            for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
                std::ifstream file(entry.path(), std::ios::binary);
                corpus.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
                run(corpus.back());
            }
        }
    }
    if (corpus.empty()) {
        std::fprintf(stderr, "usage: %s [--runs N] [--seed S] CORPUS_DIR...\n", argv[0]);
        return 2;
    }
    std::mt19937_64 random(seed);
    for (long i = 0; i < runs; ++i) run(mutate(corpus, random));
    std::printf("%zu corpus files and %ld mutations (seed %llu) ran clean\n", corpus.size(), runs,
                static_cast<unsigned long long>(seed));
    return 0;
}
