// soundgen: synthesises every clip of Reelhouse into the asset folder.
//   soundgen --out DIR [--overrides DIR] [--threads N]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "SoundCatalog.h"

int main(int argc, char** argv) {
    std::string out, overrides;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option given last without its value fails this test and ends in the usage message.
        if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (a == "--overrides" && i + 1 < argc) {
            overrides = argv[++i];
        } else if (a == "--threads" && i + 1 < argc) {
            // atoi yields 0 for text that isn't a number, which max raises to 1, as it does
            // negative counts.
            threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        } else {
            std::fprintf(stderr, "usage: soundgen --out DIR [--overrides DIR] [--threads N]\n");
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "soundgen: --out DIR is required\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const auto clips = SoundCatalog::All();
    // overrides stays empty when the option is absent.
    const int failures = SoundCatalog::Write(clips, out, overrides, threads);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("soundgen: %zu clips in %.2f s\n", clips.size(), secs);
    // Exit status 1 means some clips failed, while 2 is kept for a bad command line; the total
    // printed above includes failed clips.
    if (failures != 0) {
        std::fprintf(stderr, "soundgen: %d clips could not be written\n", failures);
        return 1;
    }
    return 0;
}
