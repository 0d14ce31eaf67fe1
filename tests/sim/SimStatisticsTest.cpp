#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>
#include <vector>

#include "SimOutput.h"
#include "SimPlot.h"
#include "SimRunner.h"
#include "support/TempDir.h"

namespace {

const std::atomic<bool> kGo{false};

SimOptions Options(const char* machine, int64_t hands, int threads) {
    SimOptions options;
    options.machineSpec = MachineCatalog::Find(machine);
    options.hands = hands;
    options.threads = threads;
    options.seed = 31;
    return options;
}

}  // namespace

// Bucket edges in multiples of a 50-credit price, one credit below and at each edge (a hand that paid
// nothing is one the run did not add as a win); the losing streaks between the wins and after the last
// one; the checkpoints' hand counts.
TEST(SimDistribution, BucketsAtTheirEdgesStreaksAndCheckpoints) {
    struct Case {
        int64_t paid;
        std::size_t bucket;
    };
    std::vector<Case> cases = {{0, 0}, {1, 1}, {900000, 9}};
    for (std::size_t e = 0; e < SimDistribution::EDGES.size(); ++e) {
        cases.push_back({SimDistribution::EDGES[e] * 50 - 1, e + 1});
        cases.push_back({SimDistribution::EDGES[e] * 50, e + 2});
    }
    for (const Case& c : cases) {
        SimDistribution one(50);
        if (c.paid != 0) one.AddWin(1, c.paid, one.BucketOf(c.paid));
        one.Finish(1, c.paid);
        EXPECT_EQ(one.BucketHands()[c.bucket], 1) << c.paid;
        EXPECT_EQ(one.BucketPaid()[c.bucket], c.paid) << c.paid;
        EXPECT_EQ(std::accumulate(one.BucketHands().begin(), one.BucketHands().end(), int64_t{0}), 1)
            << c.paid;
    }
    // Hands 1-3 lose, 4 wins 75 on two lines, 5-9 lose, 10 wins 40 on one line.
    SimDistribution d(50);
    d.AddWin(4, 75, d.BucketOf(75));
    d.AddWinningLines(2);
    d.AddWin(10, 40, d.BucketOf(40));
    d.AddWinningLines(1);
    d.Finish(10, 115);
    EXPECT_EQ(d.LongestLosingStreak(), 5);
    EXPECT_EQ(d.LargestWin(), 75);
    EXPECT_EQ(d.BucketHands()[0], 8);
    EXPECT_EQ(d.LinesHands()[0], 8);
    EXPECT_EQ(d.LinesHands()[1], 1);
    EXPECT_EQ(d.LinesHands()[2], 1);
    EXPECT_EQ(d.Hands(), 10);
    EXPECT_EQ(d.Paid(), 115);
    SimDistribution trailing(50);
    trailing.AddWin(2, 50, trailing.BucketOf(50));
    trailing.Finish(9, 50);
    EXPECT_EQ(trailing.LongestLosingStreak(), 7);
    SimDistribution none(50);
    none.Finish(6, 0);
    EXPECT_EQ(none.LongestLosingStreak(), 6);

    SimDistribution noted(50);
    std::vector<int64_t> at;
    while (noted.NextCheckpoint() <= 5000) {
        at.push_back(noted.NextCheckpoint());
        noted.NoteCheckpoint(noted.NextCheckpoint(), 7);
    }
    EXPECT_EQ(at, (std::vector<int64_t>{100, 200, 500, 1000, 2000, 5000}));
    EXPECT_EQ(noted.Checkpoints().back().paid, 7);
}

// A whole run: the buckets hold every hand and every credit paid; the winning-line counts every hand.
TEST(SimDistribution, RunBucketsAddUpToHandsAndPaid) {
    for (const char* machine : {"classic", "amazon", "turf"}) {
        SCOPED_TRACE(machine);
        const SimOutcome run = SimRunner::Run(Options(machine, 60000, 3), kGo, nullptr);
        const SimDistribution& d = run.distribution;
        EXPECT_EQ(std::accumulate(d.BucketHands().begin(), d.BucketHands().end(), int64_t{0}),
                  run.totals.hands);
        EXPECT_EQ(std::accumulate(d.BucketPaid().begin(), d.BucketPaid().end(), int64_t{0}),
                  run.totals.creditOut);
        EXPECT_EQ(std::accumulate(d.LinesHands().begin(), d.LinesHands().end(), int64_t{0}),
                  run.totals.hands);
        EXPECT_GT(d.LongestLosingStreak(), 3);
        EXPECT_GE(d.LargestWin(), d.Price());
        // Checkpoints of all threads together: 3 x 100, 3 x 200, ... 3 x 20000 hands.
        ASSERT_EQ(d.Checkpoints().size(), 8u);
        EXPECT_EQ(d.Checkpoints().back().hands, 60000);
        EXPECT_EQ(d.Checkpoints().back().paid, run.totals.creditOut);
    }
}

TEST(SimOutput, SummaryAndJsonCarryTheDistributions) {
    const SimOptions options = Options("amazon", 30000, 2);
    const SimOutcome run = SimRunner::Run(options, kGo, nullptr);
    const std::string summary = SimOutput::Summary(options, run);
    for (const char* part :
         {"hands by winning lines", "win of a hand (in prices)", "[100, 500)", "largest win",
          "longest losing streak", "convergence", "seed 31", "seed 32", "average pay"})
        EXPECT_NE(summary.find(part), std::string::npos) << part << "\n" << summary;
    const auto json = nlohmann::json::parse(SimOutput::Json(options, run));
    int64_t hands = 0;
    for (const auto& bucket : json["winDistribution"])
        hands += bucket["hands"].get<int64_t>();
    EXPECT_EQ(hands, 30000);
    EXPECT_EQ(json["convergence"]["seeds"].size(), 2u);
    EXPECT_EQ(json["largestWin"].get<int64_t>(), run.distribution.LargestWin());
    EXPECT_EQ(json["bonusGames"][0]["bonus"], 1);
}

// The picture: a PNG cairo reads back at the page's size with something drawn on it, and an SVG.
TEST(SimPlot, WritesAPageCairoCanRead) {
    const SimOptions options = Options("halloween", 20000, 2);
    const SimOutcome run = SimRunner::Run(options, kGo, nullptr);
    TempDir dir;
    const std::string png = (dir.Path() / "report.png").string();
    ASSERT_EQ(SimPlot::Draw(options, run, png), "");
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image(
        cairo_image_surface_create_from_png(png.c_str()), &cairo_surface_destroy);
    ASSERT_EQ(cairo_surface_status(image.get()), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(image.get()), 1200);
    EXPECT_EQ(cairo_image_surface_get_height(image.get()), 1500);
    cairo_surface_flush(image.get());
    const unsigned char* pixels = cairo_image_surface_get_data(image.get());
    const int stride = cairo_image_surface_get_stride(image.get());
    int64_t inked = 0;
    for (int y = 0; y < 1500; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < 1200; ++x)
            inked += (row[x] & 0xFFFFFFu) != 0xFFFFFFu ? 1 : 0;
    }
    EXPECT_GT(inked, 1200 * 1500 / 20);  // curves, bars and text, not a blank page

    const std::string svg = (dir.Path() / "report.svg").string();
    ASSERT_EQ(SimPlot::Draw(options, run, svg), "");
    std::ifstream in(svg);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(SimPlot::Draw(options, run, (dir.Path() / "missing" / "x.png").string()), "");
    // The fonts cairo looked up stay cached for the process; hand them back so the leak check sees
    // only our own memory.
    cairo_debug_reset_static_data();
    FcFini();
}
