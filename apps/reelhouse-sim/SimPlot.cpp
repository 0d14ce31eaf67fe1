/*
 * Draws a finished simulation run as one tall picture, PNG or SVG: a heading, the running return
 * against hands played, a histogram of wins and the return by source, optionally with a second run
 * for comparison. Draw reserves a temporary file, DrawTo builds the cairo surface on it, and
 * DrawPage paints the sections from top to bottom before Draw renames the result into place. The
 * sections share one cairo context, so colour, line width, dash and clip carry over from one call
 * to the next until something resets them. Errors come back as text, and an empty string means
 * success.
 */
#include "SimPlot.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "ReelhouseVersion.h"
#include "SimOutput.h"

namespace {

// Page size in pixels for PNG and in points for SVG. As usual in cairo, y grows downwards, so a
// plot's top is the smaller number.
constexpr double kWidth = 1200;
constexpr double kHeight = 1500;
// Left and right edges of the plot areas. Headings start 60 further left, and the tick labels end
// 8 before kLeft.
constexpr double kLeft = 110;
constexpr double kRight = kWidth - 50;

// Channels run from 0 to 1, as cairo expects.
struct Colour {
    double r, g, b;
};
constexpr Colour kInk{0.13, 0.13, 0.16};
constexpr Colour kGrid{0.86, 0.86, 0.88};
constexpr Colour kBand{0.80, 0.87, 0.97};
constexpr Colour kMain{0.10, 0.33, 0.70};
// Indexed by seed number. Convergence pushes seeds below SimOutput::kConvergenceSeeds, which is 3,
// so raising that constant needs more colours here.
constexpr std::array<Colour, 3> kSeeds{{{0.85, 0.45, 0.10}, {0.20, 0.60, 0.30}, {0.65, 0.25, 0.60}}};
constexpr Colour kBar{0.25, 0.50, 0.80};
constexpr Colour kOther{0.80, 0.12, 0.15};

// The colour of a curve: -1 the run's threads together, -2 the compared machine's, else a seed's.
const Colour& CurveColour(int colour) {
    return colour == -1 ? kMain : colour == -2 ? kOther : kSeeds[static_cast<std::size_t>(colour)];
}

// Falls back to the machine's key when the options carry no name.
std::string NameOf(const SimOptions& options) {
    return options.name.empty() ? std::string(options.machineSpec->key) : options.name;
}

// Only the tail of `text` is lowered, so `end` must be given in lower case: "Run.PNG" matches
// ".png", but nothing matches ".PNG".
bool EndsWith(const std::string& text, const std::string& end) {
    if (text.size() < end.size()) return false;
    std::string tail = text.substr(text.size() - end.size());
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == end;
}

// The pattern must take exactly one double. snprintf cuts a result longer than 63 characters
// instead of overrunning the buffer.
std::string Format(const char* pattern, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

// 1234567 as "1,234,567".
std::string Plain(int64_t n) {
    std::string digits = std::to_string(n);
    // Commas go in from the right, so positions further left stay valid. The index is signed
    // because a short number starts below zero: "12" gives -1 and the loop never runs. For
    // negatives it stops at 1, so -123456 becomes "-123,456" and not "-,123,456".
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > (n < 0 ? 1 : 0); at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

// A thin drawing helper that borrows the context: DrawTo owns it and must keep it alive while the
// Page is in use.
class Page {
  public:
    explicit Page(cairo_t* cr) : cr_(cr) {
        cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    }
    // The method hides the struct of the same name inside this class, hence `::Colour`. The colour
    // stays set for all later drawing until it is changed.
    void Colour(const ::Colour& c, double alpha = 1.0) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, alpha); }
    // Text with its anchor: align 0 left, 0.5 centre, 1 right of x; y is the baseline.
    void Text(const std::string& text, double x, double y, double size, double align = 0, bool bold = false) {
        cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr_, size);
        cairo_text_extents_t extents;
        cairo_text_extents(cr_, text.c_str(), &extents);
        // The advance width moves the start left by the aligned part: at x 102 with align 1, a
        // text 40 wide starts at 62.
        cairo_move_to(cr_, x - align * extents.x_advance, y);
        cairo_show_text(cr_, text.c_str());
    }
    // Leaves `width` set in the context, and the stroke uses up the current path.
    void Line(double x0, double y0, double x1, double y1, double width) {
        cairo_set_line_width(cr_, width);
        cairo_move_to(cr_, x0, y0);
        cairo_line_to(cr_, x1, y1);
        cairo_stroke(cr_);
    }
    void Rect(double x, double y, double w, double h) {
        cairo_rectangle(cr_, x, y, w, h);
        cairo_fill(cr_);
    }
    cairo_t* Cr() { return cr_; }

  private:
    cairo_t* cr_;
};

// `other` may be null, in which case the comparison line is left out. The difference is the other
// run minus this one, with its sign: 0.960 against 0.950 shows as "+1.000".
void Title(Page& page, const SimOptions& options, const SimOutcome& outcome, const SimPlot::Other* other) {
    const std::string name = NameOf(options);
    page.Colour(kInk);
    page.Text(name + " (" + std::string(options.machineSpec->gameID) + ")  seed " +
                  std::to_string(options.seed) + ", " + Plain(outcome.totals.hands) + " hands",
              kLeft - 60, 48, 28, 0, true);
    page.Text("RTP " + Format("%.3f", 100 * outcome.Rtp()) + "% +/- " +
                  Format("%.3f", 100 * outcome.RtpCi95BatchMeans()) + " (95%, batch means)   hit rate " +
                  Format("%.2f", 100 * outcome.HitRate()) + "%   bet " + std::to_string(outcome.bet) + " x " +
                  std::to_string(outcome.lines) + " lines, price " + Plain(outcome.distribution.Price()) +
                  "   " + std::to_string(options.threads) + " threads",
              kLeft - 60, 82, 17);
    if (!other) return;
    page.Colour(kOther);
    page.Text("compared with " + NameOf(*other->options) + ": RTP " +
                  Format("%.3f", 100 * other->outcome->Rtp()) + "%, difference " +
                  Format("%+.3f", 100 * (other->outcome->Rtp() - outcome.Rtp())) +
                  " points (paired, the same seeds; see the text output for its interval)",
              kLeft - 60, 108, 15);
}

// The version and the definitions the page shows, at the foot of the page.
void Footer(Page& page, const SimOptions& options, const SimPlot::Other* other) {
    std::string text =
        "reelhouse-sim " + std::string(kReelhouseVersion) + "   definition " + options.definition;
    if (other) text += "   compared definition " + other->options->definition;
    page.Colour({0.45, 0.45, 0.5});
    page.Text(text, kLeft - 60, kHeight - 12, 13);
}

// The running return of all threads and of the first seeds against the hands played, with the 95%
// band of the final return for that many hands.
void Convergence(Page& page, const SimOptions& options, const SimOutcome& outcome,
                 const SimPlot::Other* other, double top, double bottom) {
    const SimDistribution& all = outcome.distribution;
    // Checkpoints hold credits, so dividing by hands and price turns them into a return. The
    // return and the volatility are scaled to percent here, and everything on the y axis uses that
    // unit.
    const double price = static_cast<double>(all.Price());
    const double rtp = 100 * outcome.Rtp();
    const double sigma = 100 * outcome.Volatility();
    page.Colour(kInk);
    page.Text("Return converging: RTP % after N hands", kLeft - 60, top - 34, 18, 0, true);
    page.Colour({0.35, 0.35, 0.4});
    page.Text("shaded: the final RTP +/- its 95% interval for N hands", kLeft - 60, top - 10, 14);

    std::vector<std::pair<const SimDistribution*, int>> series;  // distribution, colour (-1: all threads)
    series.push_back({&all, -1});
    for (std::size_t s = 0; s < outcome.batches.size() && s < SimOutput::kConvergenceSeeds; ++s) {
        // With a single batch no seed curve is added; the legend then gives the main curve that
        // seed's name.
        if (outcome.batches.size() > 1 || s > 0)
            series.push_back({&outcome.batches[s].distribution, static_cast<int>(s)});
    }
    if (other) series.push_back({&other->outcome->distribution, -2});
    // At least 1000, so that the axis, which starts at 100 hands, spans a full decade even for a
    // tiny run.
    double maxHands = 1000;
    double low = rtp, high = rtp;
    for (const auto& [dist, colour] : series) {
        for (const auto& c : dist->Checkpoints()) {
            maxHands = std::max(maxHands, static_cast<double>(c.hands));
            // The first hands swing widely and would flatten the rest of the plot, so they do not
            // count towards the y range. Y clamps them to the edge instead.
            if (c.hands < 1000) continue;
            const double r = 100.0 * static_cast<double>(c.paid) / static_cast<double>(c.hands) / price;
            low = std::min(low, r);
            high = std::max(high, r);
        }
    }
    // Limits the range to twice the 95% band at 1000 hands. With a volatility of 10, sigma is 1000
    // and the band about 62 points, so the axis reaches at most 124 points either side of the
    // return, before padding.
    const double bandAt1000 = 1.96 * sigma / std::sqrt(1000.0);
    low = std::max(low, rtp - 2 * bandAt1000);
    high = std::min(high, rtp + 2 * bandAt1000);
    // The minimum of 0.5 keeps high above low even when all points are equal, which Y needs for
    // its division.
    const double pad = std::max(0.5, 0.08 * (high - low));
    low -= pad;
    high += pad;
    const double x0 = std::log10(100.0), x1 = std::log10(maxHands);
    auto X = [&](double hands) {
        return kLeft + (std::log10(hands) - x0) / std::max(1e-9, x1 - x0) * (kRight - kLeft);
    };
    // Clamping matters for the band, which is filled before the clip is set and would otherwise
    // run over the headings and labels.
    auto Y = [&](double r) {
        return bottom - (std::clamp(r, low, high) - low) / (high - low) * (bottom - top);
    };

    // Grid and axes.
    page.Colour(kGrid);
    for (double decade = 100; decade <= maxHands * 1.0001; decade *= 10)
        page.Line(X(decade), top, X(decade), bottom, 1);
    // The step is a power of ten at or below a quarter of the range, doubled if more than 8 would
    // fit: a range of 6 gets ticks of 1, a range of 10 ticks of 2. Padding makes the range at
    // least 1, so the step is at least 0.1 and one decimal is enough for the labels.
    const double step = std::pow(10.0, std::floor(std::log10((high - low) / 4)));
    const double tick = (high - low) / step > 8 ? step * 2 : step;
    // Starts at the first multiple of the tick inside the range: low 93.2 with tick 2 starts at
    // 94.
    for (double r = std::ceil(low / tick) * tick; r <= high; r += tick) {
        page.Colour(kGrid);
        page.Line(kLeft, Y(r), kRight, Y(r), 1);
        page.Colour(kInk);
        page.Text(Format(tick < 1 ? "%.1f" : "%.0f", r), kLeft - 8, Y(r) + 5, 14, 1);
    }
    page.Colour(kInk);
    for (double decade = 100; decade <= maxHands * 1.0001; decade *= 10)
        page.Text("1e" + std::to_string(static_cast<int>(std::lround(std::log10(decade)))), X(decade),
                  bottom + 22, 14, 0.5);
    page.Text("hands played", (kLeft + kRight) / 2, bottom + 44, 15, 0.5);

    // The band.
    cairo_t* cr = page.Cr();
    // One closed shape: the upper edge from left to right, then the lower edge back. The points
    // are evenly spaced in log hands, so the curve is equally smooth in every decade.
    page.Colour(kBand);
    const int steps = 120;
    for (int i = 0; i <= steps; ++i) {
        const double h = std::pow(10.0, x0 + (x1 - x0) * i / steps);
        const double y = Y(rtp + 1.96 * sigma / std::sqrt(h));
        if (i == 0) {
            cairo_move_to(cr, X(h), y);
        } else {
            cairo_line_to(cr, X(h), y);
        }
    }
    for (int i = steps; i >= 0; --i) {
        const double h = std::pow(10.0, x0 + (x1 - x0) * i / steps);
        cairo_line_to(cr, X(h), Y(rtp - 1.96 * sigma / std::sqrt(h)));
    }
    cairo_close_path(cr);
    cairo_fill(cr);
    page.Colour(kMain, 0.6);
    cairo_set_dash(cr, std::array<double, 2>{6, 4}.data(), 2, 0);
    page.Line(kLeft, Y(rtp), kRight, Y(rtp), 1.5);
    // Back to solid lines; otherwise every later stroke on the page would be dashed.
    cairo_set_dash(cr, nullptr, 0, 0);

    // The curves: the seeds thin, all threads thick on top.
    cairo_save(cr);
    // Cuts off points left of the axis, since X gives a position before kLeft for fewer than 100
    // hands.
    cairo_rectangle(cr, kLeft, top, kRight - kLeft, bottom - top);
    cairo_clip(cr);
    // Backwards, because the first entry, all threads, must be painted last; the compared run, if
    // there is one, goes to the very bottom.
    for (auto it = series.rbegin(); it != series.rend(); ++it) {
        const auto& [dist, colour] = *it;
        page.Colour(CurveColour(colour));
        cairo_set_line_width(cr, colour < 0 ? 3 : 1.6);
        bool first = true;
        for (const auto& c : dist->Checkpoints()) {
            const double r = 100.0 * static_cast<double>(c.paid) / static_cast<double>(c.hands) / price;
            const double x = X(static_cast<double>(c.hands)), y = Y(r);
            if (first) {
                cairo_move_to(cr, x, y);
            } else {
                cairo_line_to(cr, x, y);
            }
            first = false;
        }
        cairo_stroke(cr);
    }
    // Lifts the clip, which would otherwise hide the legend and everything below this plot.
    cairo_restore(cr);
    page.Colour(kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_rectangle(cr, kLeft, top, kRight - kLeft, bottom - top);
    cairo_stroke(cr);

    // Legend.
    double lx = kLeft + (other ? 300 : 400);
    const double ly = top - 10;
    for (const auto& [dist, colour] : series) {
        const std::string label =
            colour == -2 ? "compared: " + NameOf(*other->options)
            : colour < 0
                ? (outcome.batches.size() > 1 ? "all threads"
                                              : "seed " + std::to_string(outcome.BatchSeed(options.seed, 0)))
                : "seed " + std::to_string(outcome.BatchSeed(options.seed, static_cast<std::size_t>(colour)));
        page.Colour(CurveColour(colour));
        page.Line(lx, ly - 5, lx + 28, ly - 5, colour < 0 ? 3 : 2);
        page.Colour(kInk);
        page.Text(label, lx + 34, ly, 14);
        // The label's width is estimated at 8 per character, not measured: "seed 7" moves the next
        // entry on by 50 + 48 = 98.
        lx += 50 + 8.0 * static_cast<double>(label.size());
    }
}

// Hands per win bucket on a log scale, with the bucket's share of hands and of the return.
void Histogram(Page& page, const SimOutcome& outcome, double top, double bottom) {
    const SimDistribution& d = outcome.distribution;
    page.Colour(kInk);
    page.Text(
        "Win of a hand in prices (hands per bucket, log scale; above: share of hands, below: share of the "
        "return)",
        kLeft - 60, top - 16, 18, 0, true);
    // At least 10, so the axis has one decade or more even when the buckets are nearly empty.
    double maxCount = 10;
    for (int64_t n : d.BucketHands())
        maxCount = std::max(maxCount, static_cast<double>(n));
    const double decades = std::ceil(std::log10(maxCount));
    // A single hand still shows: the axis starts half a decade below 1.
    auto Y = [&](double n) {
        // The top 30 units stay free for the share above the tallest bar. From 720 to 1090 with 6
        // decades, a single hand gives a bar about 26 high and a million hands one of 340.
        return n < 1 ? bottom : bottom - (std::log10(n) + 0.5) / (decades + 0.5) * (bottom - top - 30);
    };
    for (int e = 0; e <= static_cast<int>(decades); ++e) {
        const double y = Y(std::pow(10.0, e));
        page.Colour(kGrid);
        page.Line(kLeft, y, kRight, y, 1);
        page.Colour(kInk);
        page.Text(e == 0 ? "1" : "1e" + std::to_string(e), kLeft - 8, y + 5, 14, 1);
    }
    const double slot = (kRight - kLeft) / SimDistribution::BUCKETS;
    for (std::size_t b = 0; b < SimDistribution::BUCKETS; ++b) {
        const double x = kLeft + slot * static_cast<double>(b);
        const auto n = static_cast<double>(d.BucketHands()[b]);
        page.Colour(b == 0 ? kGrid : kBar);
        if (b == 0) page.Colour({0.6, 0.6, 0.65});
        page.Rect(x + slot * 0.15, Y(n), slot * 0.7, bottom - Y(n));
        page.Colour(kInk);
        const double share = d.Hands() ? 100.0 * n / static_cast<double>(d.Hands()) : 0.0;
        // Shares that two decimals would show as 0.00% switch to exponent form: 3 hands in a
        // million read "3.0e-04%".
        page.Text(share >= 0.01 || n == 0 ? Format("%.2f%%", share) : Format("%.1e%%", share), x + slot / 2,
                  Y(n) - 8, 13, 0.5);
        page.Text(SimDistribution::BucketName(b), x + slot / 2, bottom + 22, 15, 0.5);
        // Measured against the credits bet, so 2,500 paid on 100,000 bet shows 2.5%; the figures
        // build up to the return, not to 100%.
        const double ret = outcome.totals.creditIn ? 100.0 * static_cast<double>(d.BucketPaid()[b]) /
                                                         static_cast<double>(outcome.totals.creditIn)
                                                   : 0.0;
        page.Colour({0.35, 0.35, 0.4});
        page.Text(Format("%.1f%%", ret), x + slot / 2, bottom + 42, 13, 0.5);
    }
    page.Colour(kInk);
    cairo_set_line_width(page.Cr(), 1.2);
    page.Line(kLeft, bottom, kRight, bottom, 1.2);
}

// The return by source as horizontal bars (percent of the credits bet).
void Sources(Page& page, const SimOutcome& outcome, double top, double bottom) {
    const auto sources = SimOutput::Sources(outcome);
    page.Colour(kInk);
    page.Text("Return by source (% of credits bet)", kLeft - 60, top - 16, 18, 0, true);
    // Starting at 1 avoids dividing by zero when nothing was paid.
    double maxShare = 1;
    std::vector<double> shares;
    for (const auto& s : sources) {
        const double share = outcome.totals.creditIn ? 100.0 * static_cast<double>(s.paid) /
                                                           static_cast<double>(outcome.totals.creditIn)
                                                     : 0.0;
        shares.push_back(share);
        maxShare = std::max(maxShare, share);
    }
    const double labelWidth = 110;
    const double x0 = kLeft + labelWidth - 60;
    // Leaves 90 units right of the longest bar for its figure.
    const double width = kRight - x0 - 90;
    // Rows are 40 high at most and shrink to fit: 9 sources in the 270 units DrawPage can give
    // them get 30 each.
    const double row =
        std::min(40.0, (bottom - top) / static_cast<double>(std::max<std::size_t>(1, sources.size())));
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const double y = top + row * static_cast<double>(i);
        page.Colour(kInk);
        page.Text(sources[i].name, x0 - 10, y + row * 0.62, 15, 1);
        page.Colour(i == 0 ? kMain : kBar);
        // At least one unit wide, so a source that paid nothing still leaves a mark.
        page.Rect(x0, y + row * 0.15, std::max(1.0, shares[i] / maxShare * width), row * 0.7);
        page.Colour(kInk);
        page.Text(Format("%.3f", shares[i]), x0 + shares[i] / maxShare * width + 8, y + row * 0.62, 14);
    }
}

void DrawPage(cairo_t* cr, const SimOptions& options, const SimOutcome& outcome,
              const SimPlot::Other* other) {
    Page page(cr);
    // The background must come first: a new RGB24 image is black and a new SVG is transparent.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    Title(page, options, outcome, other);
    Footer(page, options, other);
    Convergence(page, options, outcome, other, 165, 610);
    Histogram(page, outcome, 720, 1090);
    // Asks for 40 units per source, but stops 30 above the page's end to keep clear of the footer.
    const double rows = static_cast<double>(SimOutput::Sources(outcome).size());
    Sources(page, outcome, 1200, std::min(kHeight - 30, 1200 + rows * 40));
}

}  // namespace

// Draw does not check this itself: it writes PNG for any ending other than .svg.
bool SimPlot::Supported(const std::string& path) {
    return EndsWith(path, ".png") || EndsWith(path, ".svg");
}

std::string SimPlot::Draw(const SimOptions& options, const SimOutcome& outcome, const std::string& path,
                          const Other* other) {
    // Drawn under a name of its own in the same folder and renamed over `path` only when whole: runs
    // writing the same plot, or a full disk, never leave a spliced or cut picture behind.
    const std::filesystem::path target(path);
    // "out/run.svg" gives "out/.run.svg.XXXXXX"; mkstemp creates the file and overwrites the X's
    // in this string with the name it chose.
    std::string temp = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return path + ": cannot be written: " + std::strerror(errno);
    // The mask can only be read by setting it, so it is put straight back. With a mask of 022 the
    // file becomes 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);  // as an ordinary new file, not mkstemp's owner-only one
    ::close(fd);
    // The format is taken from `path`, because the temporary name no longer ends in .png or .svg.
    std::string error = DrawTo(options, outcome, temp, EndsWith(path, ".svg"), other);
    std::error_code ec;
    if (error.empty()) std::filesystem::rename(temp, target, ec);
    // The message is saved before the removal below reuses `ec`.
    if (error.empty() && ec) error = ec.message();
    if (error.empty()) return "";
    std::filesystem::remove(temp, ec);
    return path + ": cannot be written: " + error;
}

// Returns cairo's own status text on failure; Draw adds the path to it.
std::string SimPlot::DrawTo(const SimOptions& options, const SimOutcome& outcome, const std::string& path,
                            bool svg, const Other* other) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        svg ? cairo_svg_surface_create(path.c_str(), kWidth, kHeight)
            : cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(kWidth),
                                         static_cast<int>(kHeight)),
        &cairo_surface_destroy);
    // Cairo reports a failed creation through an error surface, not a null pointer, so the status
    // has to be asked for.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return cairo_status_to_string(cairo_surface_status(surface.get()));
    {
        // The inner scope releases the context before the surface is finished or written.
        std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), &cairo_destroy);
        DrawPage(cr.get(), options, outcome, other);
    }
    cairo_status_t status = CAIRO_STATUS_SUCCESS;
    if (svg) {
        // Finishing writes out the rest of the SVG, so a full disk shows in the status here. Left
        // to the destructor, that error would be lost and Draw would rename a cut file into place.
        cairo_surface_finish(surface.get());
        status = cairo_surface_status(surface.get());
    } else {
        status = cairo_surface_write_to_png(surface.get(), path.c_str());
    }
    if (status != CAIRO_STATUS_SUCCESS) return cairo_status_to_string(status);
    return "";
}
