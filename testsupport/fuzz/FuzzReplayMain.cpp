// Runs a libFuzzer entry point without libFuzzer: every file of the corpus
// folders given on the command line, then a fixed number of seeded random
// mutations of them (byte flips, truncations, insertions, splices), so the
// sanitizer build exercises the parsers on every CI run in bounded time.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

std::vector<Bytes> readCorpus(int argc, char** argv)
{
    std::vector<Bytes> corpus;
    for (int i = 1; i < argc; ++i) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[i], ec)) {
            if (!entry.is_regular_file())
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    if (corpus.empty())
        corpus.push_back({});
    return corpus;
}

Bytes mutate(const std::vector<Bytes>& corpus, std::mt19937& rng)
{
    Bytes out = corpus[rng() % corpus.size()];
    const int steps = 1 + static_cast<int>(rng() % 8);
    for (int s = 0; s < steps; ++s) {
        switch (rng() % 5) {
        case 0: // flip a byte
            if (!out.empty())
                out[rng() % out.size()] ^= static_cast<uint8_t>(1u << (rng() % 8));
            break;
        case 1: // random byte value
            if (!out.empty())
                out[rng() % out.size()] = static_cast<uint8_t>(rng());
            break;
        case 2: // truncate
            if (!out.empty())
                out.resize(rng() % out.size());
            break;
        case 3: { // insert random bytes
            const size_t at = out.empty() ? 0 : rng() % (out.size() + 1);
            Bytes extra(1 + rng() % 16);
            for (auto& b : extra)
                b = static_cast<uint8_t>(rng());
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), extra.begin(), extra.end());
            break;
        }
        default: { // splice with another corpus entry
            const Bytes& other = corpus[rng() % corpus.size()];
            if (!other.empty()) {
                const size_t from = rng() % other.size();
                out.insert(out.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
            }
            break;
        }
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    const auto corpus = readCorpus(argc, argv);
    for (const auto& input : corpus)
        LLVMFuzzerTestOneInput(input.data(), input.size());

    const char* runs = std::getenv("KV_FUZZ_RUNS");
    const long count = runs ? std::strtol(runs, nullptr, 10) : 20000;
    std::mt19937 rng(0x6b76u);
    for (long i = 0; i < count; ++i) {
        const Bytes input = mutate(corpus, rng);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::printf("replayed %zu corpus inputs and %ld mutations\n", corpus.size(), count);
    return 0;
}
