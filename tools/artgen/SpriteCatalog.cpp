/*
 * Gathers the jobs of the art classes and turns them into PNG files, with a .slices text file
 * beside each sheet. All builds the list, and Write shares it among threads that either copy a
 * hand-made picture or call WriteOne. The workers share a job counter and a failure counter, both
 * atomic. Job names must be unique, since two jobs with one name could write the same file at
 * once.
 */
#include "SpriteCatalog.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "BonusArt.h"
#include "BonusScreenArt.h"
#include "Canvas.h"
#include "DiceArt.h"
#include "IconArt.h"
#include "RouletteArt.h"
#include "ScreenArt.h"
#include "SpinArt.h"
#include "TableExtrasArt.h"
#include "TurfArt.h"
#include "TurfBonusArt.h"

namespace fs = std::filesystem;

std::vector<SpriteJob> SpriteCatalog::All() {
    std::vector<SpriteJob> jobs;
    IconArt::AddJobs(jobs);
    SpinArt::AddJobs(jobs);
    BonusArt::AddJobs(jobs);
    BonusScreenArt::AddJobs(jobs);
    DiceArt::AddJobs(jobs);
    TurfArt::AddJobs(jobs);
    TurfBonusArt::AddJobs(jobs);
    RouletteArt::AddJobs(jobs);
    ScreenArt::AddJobs(jobs);
    TableExtrasArt::AddJobs(jobs);
    return jobs;
}

bool SpriteCatalog::WriteOne(const SpriteJob& job, const std::string& spriteDir) {
    const std::string base = spriteDir + "/" + job.name;
    if (job.frames <= 0) {
        Canvas canvas(job.width, job.height);
        job.paint(canvas.cr(), 0);
        // The error code keeps a failed removal from throwing; the result is ignored, as usually
        // there is no such file.
        std::error_code ec;
        fs::remove(base + ".slices", ec);  // a sheet that became a single sprite
        return canvas.WritePng(base + ".png");
    }
    // Slices sit in a grid with a 2-pixel gutter so that scaled drawing never bleeds a neighbour in.
    constexpr int kGap = 2;
    // Keeps a sheet within 4096 pixels across where possible: slices 200 wide give 4096 / 202 = 20
    // columns. A slice too wide for that still gets one column.
    const int maxCols = std::max(1, 4096 / (job.width + kGap));
    const int cols = std::min(job.frames, maxCols);
    // Rounds up, so 25 frames in 20 columns take 2 rows.
    const int rows = (job.frames + cols - 1) / cols;
    Canvas sheet(cols * (job.width + kGap), rows * (job.height + kGap));
    std::ofstream slices(base + ".slices");
    slices << "# " << job.name << ": " << job.frames << " slices of " << job.width << "x" << job.height
           << "\n";
    for (int f = 0; f < job.frames; ++f) {
        const int x = (f % cols) * (job.width + kGap);
        const int y = (f / cols) * (job.height + kGap);
        // A canvas per frame clips whatever a painter draws outside its slice and gives each frame
        // fresh cairo state.
        Canvas frame(job.width, job.height);
        job.paint(frame.cr(), f);
        cairo_surface_flush(frame.surface());
        cairo_set_source_surface(sheet.cr(), frame.surface(), x, y);
        cairo_paint(sheet.cr());
        slices << x << " " << y << " " << job.width << " " << job.height << "\n";
    }
    // Closing first flushes the text, so fail() also reports late write errors.
    slices.close();
    return sheet.WritePng(base + ".png") && !slices.fail();
}

int SpriteCatalog::Write(const std::vector<SpriteJob>& jobs, const std::string& outDir,
                         const std::string& overrideDir, unsigned threads) {
    const std::string spriteDir = outDir + "/sprites";
    fs::create_directories(spriteDir);
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    auto worker = [&] {
        // The atomic increment hands each index to one worker, so no job is painted twice.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            const SpriteJob& job = jobs[i];
            if (!overrideDir.empty() && fs::exists(overrideDir + "/" + job.name + ".png")) {
                std::error_code ec;
                fs::copy_file(overrideDir + "/" + job.name + ".png", spriteDir + "/" + job.name + ".png",
                              fs::copy_options::overwrite_existing, ec);
                // Counts files, not jobs: a failed picture and a failed .slices copy add 2.
                if (ec) ++failures;
                fs::remove(spriteDir + "/" + job.name + ".slices", ec);
                if (fs::exists(overrideDir + "/" + job.name + ".slices")) {
                    fs::copy_file(overrideDir + "/" + job.name + ".slices",
                                  spriteDir + "/" + job.name + ".slices",
                                  fs::copy_options::overwrite_existing, ec);
                    if (ec) ++failures;
                }
                continue;
            }
            if (!WriteOne(job, spriteDir)) ++failures;
        }
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too: 4 means three extra threads, and 0 acts
    // like 1.
    for (unsigned t = 1; t < std::max(1u, threads); ++t)
        pool.emplace_back(worker);
    worker();
    // The workers use this function's locals by reference, so they must end before it returns.
    for (auto& t : pool)
        t.join();
    return failures.load();
}
