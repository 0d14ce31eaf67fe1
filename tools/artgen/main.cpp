// artgen: paints every sprite and sheet of Reelhouse into the asset folder.
//   artgen --out DIR [--overrides DIR] [--threads N] [--only NAME] [--contact-sheet FILE]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "ContactSheet.h"
#include "EmojiFont.h"
#include "SpriteCatalog.h"

// Reads the options, builds the job list, writes it, then makes the optional contact sheet.
// Returns 2 for bad usage, 1 when files could not be written or the contact sheet has no pages,
// and 0 otherwise.
int main(int argc, char** argv) {
    std::string out, overrides, contact, only;
    // hardware_concurrency may return 0 when the count is unknown.
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and moves i past it. With none left it yields an empty string,
        // so a trailing --out ends in the "required" error below.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--out") {
            out = value();
        } else if (a == "--overrides") {
            overrides = value();
        } else if (a == "--threads") {
            // atoi gives 0 for text that is not a number; clamping before the cast turns that, and
            // negatives, into 1.
            threads = static_cast<unsigned>(std::max(1, std::atoi(value().c_str())));
        } else if (a == "--contact-sheet") {
            contact = value();
        } else if (a == "--only") {
            only = value();
        } else {
            std::fprintf(stderr,
                         "usage: artgen --out DIR [--overrides DIR] [--threads N] [--only NAME] "
                         "[--contact-sheet FILE]\n");
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "artgen: --out DIR is required\n");
        return 2;
    }
    if (EmojiFont::Instance().path().empty()) {
        std::fprintf(stderr, "artgen: Noto Color Emoji not found; icons fall back to drawn gems\n");
    }
    const auto start = std::chrono::steady_clock::now();
    auto jobs = SpriteCatalog::All();
    // Keeps names that begin with the given text, so --only cavalo leaves cavalo1 to cavalo5.
    if (!only.empty()) std::erase_if(jobs, [&](const SpriteJob& j) { return j.name.rfind(only, 0) != 0; });
    const int failures = SpriteCatalog::Write(jobs, out, overrides, threads);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("artgen: %zu sprites and sheets in %.2f s\n", jobs.size(), secs);
    if (failures != 0) {
        std::fprintf(stderr, "artgen: %d files could not be written\n", failures);
        return 1;
    }
    // Needs the finished output folder, so it comes after the write and is not reached if any file
    // failed.
    if (!contact.empty()) {
        const int pages = ContactSheet::Write(out, contact);
        std::printf("artgen: contact sheet, %d page(s) at %s-N.png\n", pages, contact.c_str());
        if (pages == 0) return 1;
        // The mock-ups are made by the call inside this printf, so dropping the message would drop
        // them too.
        std::printf("artgen: %d table mock-ups at %s-table-*.png\n", ContactSheet::WriteMockups(out, contact),
                    contact.c_str());
    }
    return 0;
}
