/*
 * Formats a run's options and outcome as JSON, as a readable summary or as the table's own report,
 * and sets two runs side by side. Json and Summary draw on the same outcome and share the small
 * helpers for ratios and for the split of payouts by source. Compare and CompareJson both print
 * the rows that CompareRows builds, so text and JSON carry the same figures and intervals. Rates
 * are kept as fractions and turned into percentages when text is written. The outcome is read and
 * not changed, so its totals and batches must be added up beforehand.
 */
#include "SimOutput.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ReelhouseVersion.h"
#include "TunerFigures.h"
#include "machines/MachineConfigFile.h"

namespace {

using JsonValue = nlohmann::ordered_json;

// Indexed by the table number that is passed to outcome.cells.Table, so the order has to follow
// SimCells.
constexpr std::array<const char*, SimCells::TABLES> kTableNames = {"normal", "easy", "heavy"};

std::string Number(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// A double rounded to `decimals` places, for the JSON output.
double Rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounds half away from zero: 0.123456789 at 8 decimals gives 0.12345679. A NaN passes
    // through, and nlohmann writes it as null.
    return std::round(value * scale) / scale;
}

double Share(int64_t part, int64_t in) {
    // A percentage, where Ratio gives a fraction: 1 of 8 is 12.5 here and 0.125 there. An empty
    // whole yields 0 in both, and not NaN.
    return in == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(in);
}

double Ratio(int64_t part, int64_t whole) {
    return whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole);
}

int64_t BonusPaid(const SimTotals& t) {
    int64_t sum = 0;
    for (int64_t v : t.creditOutBonus)
        sum += v;
    return sum;
}

int64_t JackpotPaid(const SimTotals& t) {
    int64_t sum = 0;
    for (int64_t v : t.creditOutJackpot)
        sum += v;
    return sum;
}

// Returns hands when it is a power of ten and 0 otherwise. d climbs to the first power not below
// hands: 1000 stops at 1000 and matches, 2000 stops at 10000 and gives 0.
int64_t Decade(int64_t hands) {
    int64_t d = 1;
    while (d < hands)
        d *= 10;
    return d == hands ? d : 0;
}

// Counts trailing zeros, so it is right for powers of ten alone: 1000 becomes "1e3", but 2000
// would too. Summary passes it hand counts that Decade has accepted.
std::string HandsLabel(int64_t hands) {
    int exponent = 0;
    for (int64_t h = hands; h >= 10 && h % 10 == 0; h /= 10)
        ++exponent;
    return "1e" + std::to_string(exponent);
}

}  // namespace

// Hashes the machine as MachineConfigFile writes it, so the fingerprint follows the written text:
// a change in the writer's format changes it even if the machine stays the same.
std::string SimOutput::Definition(const MachineSpec& machineSpec, const SlotConfig& config) {
    // FNV-1a, 64 bits.
    uint64_t hash = 14695981039346656037ull;
    for (const char c : MachineConfigFile::Write(machineSpec, config)) {
        // Without the cast, bytes from 128 up would be sign-extended where char is signed, and the
        // hash would differ between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::vector<SimOutput::Source> SimOutput::Sources(const SimOutcome& outcome) {
    const SimTotals& t = outcome.totals;
    std::vector<Source> sources;
    // Lines get what the other sources leave: 1000 paid out, less 200 from bonuses, 100 from
    // jackpots and 50 of creditOutSena, is 650.
    sources.push_back({"lines", t.creditOut - BonusPaid(t) - JackpotPaid(t) - t.creditOutSena});
    for (std::size_t k = 0; k < t.bonusCount.size(); ++k) {
        if (t.bonusCount[k] == 0 && t.creditOutBonus[k] == 0) continue;
        // The name carries the 1-based number, and Summary parses it back into an index, so the
        // two must change together.
        sources.push_back({"bonus" + std::to_string(k + 1), t.creditOutBonus[k]});
    }
    for (std::size_t j = 0; j < t.jackpotCount.size(); ++j) {
        if (t.jackpotCount[j] == 0) continue;
        sources.push_back({"jackpot" + std::to_string(j + 1), t.creditOutJackpot[j]});
    }
    if (outcome.useSena) sources.push_back({"SENA", t.creditOutSena});
    return sources;
}

std::string SimOutput::Json(const SimOptions& options, const SimOutcome& outcome) {
    const SimTotals& t = outcome.totals;
    const SimDistribution& d = outcome.distribution;
    const double rate =
        outcome.elapsedSeconds > 0 ? static_cast<double>(t.hands) / outcome.elapsedSeconds : 0.0;
    const double price = static_cast<double>(d.Price());
    JsonValue out = JsonValue::object();
    // An unnamed machine goes by the key of its specification. machineSpec is dereferenced in
    // either case and must not be null.
    out["machine"] = options.name.empty() ? std::string(options.machineSpec->key) : options.name;
    out["gameID"] = options.machineSpec->gameID;
    out["version"] = kReelhouseVersion;
    out["definition"] = options.definition;
    out["seed"] = options.seed;
    out["threads"] = options.threads;
    out["hands"] = t.hands;
    out["bet"] = outcome.bet;
    out["lines"] = outcome.lines;
    out["price"] = d.Price();
    out["creditIn"] = t.creditIn;
    out["creditOut"] = t.creditOut;
    out["rtp"] = Rounded(outcome.Rtp(), 8);
    // Two intervals for the same return: the first from the variance per hand, the second from the
    // scatter of the batch means.
    out["rtpCi95"] = Rounded(outcome.RtpCi95(), 8);
    out["rtpCi95BatchMeans"] = Rounded(outcome.RtpCi95BatchMeans(), 8);
    out["intervalBatches"] = outcome.BatchRtps().size();
    out["volatility"] = Rounded(outcome.Volatility(), 6);
    out["volatilityCi95"] = Rounded(outcome.VolatilityCi95(), 6);
    TunerFigures::AddTo(out, outcome.Rtp(), outcome.Volatility());
    out["handsWithPrize"] = t.handsWithPrize;
    out["handsPaid"] = outcome.cells.All().paidHands;
    out["hitRate"] = Rounded(outcome.HitRate(), 8);
    out["hitRateCi95"] = Rounded(outcome.HitRateCi95(), 8);
    const SimOutcome::Part whole = outcome.PartOf(outcome.cells.All());
    out["baseGame"] = {{"rtp", Rounded(whole.lineRtp, 8)}, {"hitRate", Rounded(whole.lineHitRate, 8)}};
    out["features"] = {{"rtp", Rounded(whole.featureRtp, 8)}, {"rate", Rounded(whole.featureRate, 8)}};
    JsonValue tables = JsonValue::object();
    for (std::size_t table = 0; table < SimCells::TABLES; ++table) {
        const SimOutcome::Part part = outcome.PartOf(outcome.cells.Table(table));
        tables[kTableNames[table]] = {{"hands", part.hands},
                                      {"share", Rounded(Ratio(part.hands, t.hands), 8)},
                                      {"rtp", Rounded(part.rtp, 8)},
                                      {"hitRate", Rounded(part.hitRate, 8)},
                                      {"volatility", Rounded(part.sd, 6)}};
    }
    out["payoutControlTables"] = tables;
    out["bonusCount"] = t.bonusCount;
    out["creditOutBonus"] = t.creditOutBonus;
    out["jackpotCount"] = t.jackpotCount;
    out["creditOutJackpot"] = t.creditOutJackpot;
    out["senaCount"] = t.senaCount;
    out["creditOutSena"] = t.creditOutSena;
    out["debugCredit"] = outcome.debugCredit;
    out["machineClass"] = options.machineSpec->machineClass;

    JsonValue sources = JsonValue::object();
    for (const Source& source : Sources(outcome))
        sources[source.name] = Rounded(Ratio(source.paid, t.creditIn), 8);
    out["returnBySource"] = sources;

    JsonValue bonuses = JsonValue::array();
    for (std::size_t k = 0; k < t.bonusCount.size(); ++k) {
        if (t.bonusCount[k] == 0) continue;
        JsonValue bonus = JsonValue::object();
        bonus["bonus"] = k + 1;
        bonus["count"] = t.bonusCount[k];
        bonus["handsPerGame"] = Rounded(Ratio(t.hands, t.bonusCount[k]), 3);
        bonus["averagePay"] = Rounded(Ratio(t.creditOutBonus[k], t.bonusCount[k]), 3);
        // Credits per game are divided by the price of a hand: 5000 credits over 10 games at price
        // 25 is 500 credits, or 20 prices.
        bonus["averagePayInPrices"] = Rounded(Ratio(t.creditOutBonus[k], t.bonusCount[k]) / price, 4);
        bonuses.push_back(bonus);
    }
    out["bonusGames"] = bonuses;

    JsonValue lines = JsonValue::array();
    // Runs from 0 to lines inclusive, since a hand may win on none or on all of them; the second
    // test guards against a shorter histogram.
    for (std::size_t l = 0; l <= outcome.lines && l < d.LinesHands().size(); ++l) {
        lines.push_back({{"winningLines", l},
                         {"hands", d.LinesHands()[l]},
                         {"share", Rounded(Ratio(d.LinesHands()[l], d.Hands()), 8)}});
    }
    out["handsByWinningLines"] = lines;

    JsonValue buckets = JsonValue::array();
    for (std::size_t b = 0; b < SimDistribution::BUCKETS; ++b) {
        // The share keeps ten decimals because one hand in 10^9 would round to 0 at eight;
        // "return" is the part of the credits bet that this bucket gave back.
        buckets.push_back({{"inPrices", SimDistribution::BucketName(b)},
                           {"hands", d.BucketHands()[b]},
                           {"share", Rounded(Ratio(d.BucketHands()[b], d.Hands()), 10)},
                           {"paid", d.BucketPaid()[b]},
                           {"return", Rounded(Ratio(d.BucketPaid()[b], t.creditIn), 8)}});
    }
    out["winDistribution"] = buckets;
    out["largestWin"] = d.LargestWin();
    out["largestWinInPrices"] = Rounded(static_cast<double>(d.LargestWin()) / price, 3);
    out["longestLosingStreak"] = d.LongestLosingStreak();

    JsonValue convergence = JsonValue::object();
    JsonValue all = JsonValue::array();
    // Paid credits per hand over the price is the return so far: 24000 credits after 1000 hands at
    // price 25 is 24 / 25 = 0.96.
    for (const SimDistribution::Checkpoint& c : d.Checkpoints())
        all.push_back({{"hands", c.hands}, {"rtp", Rounded(Ratio(c.paid, c.hands) / price, 8)}});
    convergence["allThreads"] = all;
    JsonValue seeds = JsonValue::array();
    // The cap bounds the size of the object when a run has many threads; the curve above is not
    // limited by it.
    for (std::size_t s = 0; s < outcome.batches.size() && s < kConvergenceSeeds; ++s) {
        JsonValue points = JsonValue::array();
        for (const SimDistribution::Checkpoint& c : outcome.batches[s].distribution.Checkpoints())
            points.push_back({{"hands", c.hands}, {"rtp", Rounded(Ratio(c.paid, c.hands) / price, 8)}});
        seeds.push_back({{"seed", outcome.BatchSeed(options.seed, s)}, {"points", points}});
    }
    convergence["seeds"] = seeds;
    out["convergence"] = convergence;

    out["elapsedSeconds"] = Rounded(outcome.elapsedSeconds, 3);
    out["handsPerSecond"] = std::round(rate);
    // Present only when true, so a reader must take its absence as a run that was not cut short.
    if (outcome.stopped) out["stopped"] = true;
    return out.dump();
}

// Builds the text from top to bottom in one stream; the tables go through snprintf rows whose
// column widths have to match their header lines.
std::string SimOutput::Summary(const SimOptions& options, const SimOutcome& outcome) {
    const SimTotals& t = outcome.totals;
    const SimDistribution& d = outcome.distribution;
    const double price = static_cast<double>(d.Price());
    const std::string name = options.name.empty() ? std::string(options.machineSpec->key) : options.name;
    std::ostringstream out;
    out << name << " (" << options.machineSpec->gameID << ")  bet " << outcome.bet << " x " << outcome.lines
        << " lines, price " << d.Price() << ", seed " << options.seed << ", " << options.threads << " thread"
        << (options.threads > 1 ? "s" : "") << (outcome.stopped ? "  [stopped early]" : "") << "\n";
    out << "  hands          " << t.hands << "\n";
    out << "  RTP            " << Number(100 * outcome.Rtp(), 3) << "% +/- "
        << Number(100 * outcome.RtpCi95BatchMeans(), 3) << " (95%, " << outcome.BatchRtps().size()
        << " batch means, Student t); +/- " << Number(100 * outcome.RtpCi95(), 3)
        << " (95%, per-hand variance, normal)\n";
    out << "  hit rate       " << Number(100 * outcome.HitRate(), 3) << "% +/- "
        << Number(100 * outcome.HitRateCi95(), 3) << " (hands that paid anything)\n";
    out << "  volatility     " << Number(outcome.Volatility(), 3) << " +/- "
        << Number(outcome.VolatilityCi95(), 3) << " prices per hand (std dev; 95%, batch means)\n";
    out << TunerFigures::Text(outcome.Rtp(), outcome.Volatility());
    const SimOutcome::Part all = outcome.PartOf(outcome.cells.All());
    out << "  base game      RTP " << Number(100 * all.lineRtp, 3) << "%, hit rate "
        << Number(100 * all.lineHitRate, 3) << "% (hands whose lines or columns paid)\n";
    // Guards the inverse: a feature rate of 0.02 prints "one in 50.0", and a rate of 0 prints 0.0.
    out << "  features       RTP " << Number(100 * all.featureRtp, 3) << "%, one in "
        << Number(all.featureRate > 0 ? 1 / all.featureRate : 0.0, 1)
        << " hands (a bonus game, a jackpot or the lottery)\n";
    out << "  payout-control table   hands share      RTP   hit rate   volatility\n";
    for (std::size_t table = 0; table < SimCells::TABLES; ++table) {
        const SimOutcome::Part part = outcome.PartOf(outcome.cells.Table(table));
        char row[160];
        std::snprintf(row, sizeof row, "    %-8s %18.3f%% %8.3f%% %9.3f%% %11.3f\n", kTableNames[table],
                      Share(part.hands, t.hands), 100 * part.rtp, 100 * part.hitRate, part.sd);
        out << row;
    }
    out << "  (version " << kReelhouseVersion << ", definition " << options.definition << ")\n";

    out << "  return by source (% of credits bet)\n";
    for (const Source& source : Sources(outcome)) {
        char label[32];
        std::snprintf(label, sizeof label, "    %-13s", source.name.c_str());
        out << label << Number(Share(source.paid, t.creditIn), 3);
        // rfind with position 0 is a starts-with test. "bonus3" then yields index 2, the reverse
        // of the name Sources made.
        if (source.name.rfind("bonus", 0) == 0) {
            const std::size_t k = std::stoul(source.name.substr(5)) - 1;
            out << "   one in " << Number(Ratio(t.hands, t.bonusCount[k]), 1) << " hands (" << t.bonusCount[k]
                << "), average pay " << Number(Ratio(t.creditOutBonus[k], t.bonusCount[k]) / price, 2)
                << " prices";
        } else if (source.name.rfind("jackpot", 0) == 0) {
            // Here paid counts jackpots won, not credits; the credits are in the percentage
            // already written to the line.
            const int64_t paid = t.jackpotCount[std::stoul(source.name.substr(7)) - 1];
            out << "   " << paid << " paid, one in " << Number(Ratio(t.hands, paid), 0) << " hands";
        } else if (source.name == "SENA") {
            out << "   " << t.senaCount << " paid, one in " << Number(Ratio(t.hands, t.senaCount), 0)
                << " hands";
        }
        out << "\n";
    }

    out << "  hands by winning lines\n   ";
    int shown = 0;
    for (std::size_t l = 0; l < d.LinesHands().size(); ++l) {
        if (d.LinesHands()[l] == 0) continue;
        // Breaks the row after six printed cells, counting shown cells and not l, as empty ones
        // are skipped.
        if (shown > 0 && shown % 6 == 0) out << "\n   ";
        char cell[48];
        std::snprintf(cell, sizeof cell, " %2zu: %7.3f%%", l, Share(d.LinesHands()[l], d.Hands()));
        out << cell;
        ++shown;
    }
    out << "\n";

    out << "  win of a hand (in prices)     hands      share    return\n";
    for (std::size_t b = 0; b < SimDistribution::BUCKETS; ++b) {
        char row[128];
        std::snprintf(row, sizeof row, "    %-12s %18lld  %8.4f%%  %7.3f%%\n", SimDistribution::BucketName(b),
                      static_cast<long long>(d.BucketHands()[b]), Share(d.BucketHands()[b], d.Hands()),
                      Share(d.BucketPaid()[b], t.creditIn));
        out << row;
    }
    out << "  largest win    " << d.LargestWin() << " credits ("
        << Number(static_cast<double>(d.LargestWin()) / price, 1) << " prices)\n";
    out << "  longest losing streak  " << d.LongestLosingStreak() << " hands\n";

    // The return after 10^3, 10^4, ... hands of the first threads' seeds, and of all threads together.
    std::vector<std::size_t> decades;
    // decades holds positions in the checkpoint list, not hand counts. They come from the first
    // batch and are used for every row, so the batches are expected to share one checkpoint
    // sequence.
    if (!outcome.batches.empty()) {
        const auto& first = outcome.batches[0].distribution.Checkpoints();
        for (std::size_t i = 0; i < first.size(); ++i) {
            // Of checkpoints at 100, 1000, 2000 and 10000 hands, those at 1000 and 10000 are kept.
            if (first[i].hands >= 1000 && Decade(first[i].hands) != 0) decades.push_back(i);
        }
    }
    if (!decades.empty()) {
        out << "  convergence: RTP % after N hands of one seed";
        if (outcome.batches.size() > 1)
            out << " (all: N hands of each of the " << outcome.batches.size() << " seeds)";
        out << "\n    N               ";
        for (std::size_t i : decades) {
            char cell[24];
            std::snprintf(cell, sizeof cell, "%9s",
                          HandsLabel(outcome.batches[0].distribution.Checkpoints()[i].hands).c_str());
            out << cell;
        }
        out << "\n";
        auto row = [&](const std::string& label, const SimDistribution& dist) {
            char head[32];
            std::snprintf(head, sizeof head, "    %-16s", label.c_str());
            out << head;
            for (std::size_t i : decades) {
                // A batch with fewer checkpoints than the first gets a shorter row instead of
                // reading past its end.
                if (i >= dist.Checkpoints().size()) break;
                const SimDistribution::Checkpoint& c = dist.Checkpoints()[i];
                char cell[24];
                std::snprintf(cell, sizeof cell, "%9.3f", 100.0 * Ratio(c.paid, c.hands) / price);
                out << cell;
            }
            out << "\n";
        };
        for (std::size_t s = 0; s < outcome.batches.size() && s < kConvergenceSeeds; ++s)
            row("seed " + std::to_string(outcome.BatchSeed(options.seed, s)),
                outcome.batches[s].distribution);
        // With a single batch this row would repeat the seed's own.
        if (outcome.batches.size() > 1) row("all", d);
    }

    const double rate =
        outcome.elapsedSeconds > 0 ? static_cast<double>(t.hands) / outcome.elapsedSeconds : 0.0;
    out << "  throughput     " << Number(rate / 1e6, 2) << " M hands/s (" << Number(outcome.elapsedSeconds, 2)
        << " s)\n";
    return out.str();
}

std::string SimOutput::TableReport(const SimOptions& options, const SimOutcome& outcome) {
    // SimReport is driven in a fixed order: Begin, one line of totals, End, then Output. Begin
    // gets the hands asked for, while the totals hold the hands played, which differ when the run
    // stopped early or shards are missing.
    SimReport report(options.machineSpec->reportKind, outcome.useSena);
    report.Begin(options.hands, outcome.bet, outcome.lines);
    report.SimPrintLine(outcome.totals);
    report.End(outcome.stopped);
    return report.Output();
}

namespace {

// One figure of two runs compared: its values, the difference and the difference's 95% half-width
// (NaN: none), all in the figure's own units (`scale` times the fraction).
struct CompareRow {
    std::string label;
    std::string key;
    double base;
    double other;
    double ci;
    // Applied by Compare when printing; CompareJson leaves it out. A return of 0.95 with scale 100
    // is "95.000" in the text and 0.95 in the JSON.
    double scale;
    std::string how;  // how the interval was found
};

// The difference of two runs' batch values, batch by batch: the paired interval.
double PairedCi(const std::vector<double>& a, const std::vector<double>& b) {
    // Batches can be paired only one to one; unequal counts give NaN, which the printers take as
    // no interval.
    if (a.size() != b.size()) return std::nan("");
    std::vector<double> diff(a.size());
    // Differencing first cancels the noise the two runs share: 0.90 and 0.96 against 0.92 and 0.97
    // vary by 0.06 and 0.05, the differences 0.02 and 0.01 by just 0.01. The sign, b minus a,
    // matches the printed difference.
    for (std::size_t i = 0; i < a.size(); ++i)
        diff[i] = b[i] - a[i];
    return BatchMean::Of(diff).halfWidth;
}

// The three main figures are paired batch by batch, the sources carry no interval, and the bonus
// rates combine the two runs' separate intervals.
std::vector<CompareRow> CompareRows(const SimOutcome& a, const SimOutcome& b) {
    std::vector<CompareRow> rows;
    rows.push_back({"RTP %", "rtp", a.Rtp(), b.Rtp(), PairedCi(a.BatchRtps(), b.BatchRtps()), 100, "paired"});
    rows.push_back({"hit rate %", "hitRate", a.HitRate(), b.HitRate(),
                    PairedCi(a.BatchHitRates(), b.BatchHitRates()), 100, "paired"});
    rows.push_back({"volatility", "volatility", a.Volatility(), b.Volatility(),
                    PairedCi(a.BatchSds(), b.BatchSds()), 1, "paired"});
    const std::vector<SimOutput::Source> sa = SimOutput::Sources(a), sb = SimOutput::Sources(b);
    // A source that did not occur in one run counts as 0 paid there, so its row can still be
    // shown. int64_t{0} keeps the lambda's return type the same on both paths.
    auto paidOf = [](const std::vector<SimOutput::Source>& sources, const std::string& name) {
        for (const SimOutput::Source& source : sources)
            if (source.name == name) return source.paid;
        return int64_t{0};
    };
    std::vector<std::string> names;
    // Names are joined in order of first sight, a's first, so a source found in just one run still
    // gets a row.
    for (const auto* list : {&sa, &sb}) {
        for (const SimOutput::Source& source : *list)
            if (std::find(names.begin(), names.end(), source.name) == names.end())
                names.push_back(source.name);
    }
    for (const std::string& name : names) {
        rows.push_back({"RTP from " + name + " %", "rtpFrom_" + name,
                        Ratio(paidOf(sa, name), a.totals.creditIn),
                        Ratio(paidOf(sb, name), b.totals.creditIn), std::nan(""), 100, ""});
    }
    for (std::size_t k = 0; k < a.totals.bonusCount.size(); ++k) {
        if (a.totals.bonusCount[k] == 0 && b.totals.bonusCount[k] == 0) continue;
        // Half-widths of independent figures add as squares: 0.003 and 0.004 combine to 0.005.
        const double ci = std::hypot(a.BonusRateCi95(k), b.BonusRateCi95(k));
        rows.push_back({"bonus " + std::to_string(k + 1) + " per 1000",
                        "bonus" + std::to_string(k + 1) + "Rate", a.BonusRate(k), b.BonusRate(k), ci, 1000,
                        "independent"});
    }
    return rows;
}

}  // namespace

// Expects both runs to have the same seed and hand count, as the heading quotes those of the first
// alone.
std::string SimOutput::Compare(const SimOptions& base, const SimOutcome& a, const SimOptions& other,
                               const SimOutcome& b) {
    std::ostringstream out;
    auto nameOf = [](const SimOptions& o) {
        return o.name.empty() ? std::string(o.machineSpec->key) : o.name;
    };
    out << "comparison: " << nameOf(other) << " minus " << nameOf(base) << ", paired: the same seeds ("
        << base.seed << "), every hand drawn from its own stream, " << a.totals.hands << " hands each\n";
    out << "  (paired: the 95% interval of the difference of the " << a.BatchRtps().size()
        << " batches, batch by batch, Student t;\n"
           "   independent: the two runs' own intervals combined; a difference beyond its interval is marked "
           "*)\n";
    out << "                         base          other     difference     +/- (95%)\n";
    for (const CompareRow& row : CompareRows(a, b)) {
        const double diff = row.other - row.base;
        char line[200];
        // Rows without an interval end after the difference and can carry no mark.
        if (std::isnan(row.ci)) {
            std::snprintf(line, sizeof line, "  %-22s %10.3f   %12.3f   %+12.3f\n", row.label.c_str(),
                          row.base * row.scale, row.other * row.scale, diff * row.scale);
        } else {
            // The mark compares the unscaled values, so scale has no bearing on it: a difference
            // of 0.004 with a half-width of 0.003 gets " *".
            std::snprintf(line, sizeof line, "  %-22s %10.3f   %12.3f   %+12.3f   %11.3f %s%s\n",
                          row.label.c_str(), row.base * row.scale, row.other * row.scale, diff * row.scale,
                          row.ci * row.scale, row.how.c_str(), std::fabs(diff) > row.ci ? " *" : "");
        }
        out << line;
    }
    return out.str();
}

std::string SimOutput::CompareJson(const SimOptions& base, const SimOutcome& a, const SimOptions& other,
                                   const SimOutcome& b) {
    JsonValue out = JsonValue::object();
    out["base"] = base.name;
    out["other"] = other.name;
    out["baseDefinition"] = base.definition;
    out["otherDefinition"] = other.definition;
    out["hands"] = a.totals.hands;
    out["paired"] = true;
    JsonValue figures = JsonValue::object();
    for (const CompareRow& row : CompareRows(a, b)) {
        JsonValue figure = {{"base", Rounded(row.base, 8)},
                            {"other", Rounded(row.other, 8)},
                            {"difference", Rounded(row.other - row.base, 8)}};
        // The three interval keys are left out, not set to null, for a figure without an interval.
        if (!std::isnan(row.ci)) {
            figure["ci95"] = Rounded(row.ci, 8);
            figure["interval"] = row.how;
            // The same test that sets the mark in Compare, made on the unrounded values.
            figure["beyondNoise"] = std::fabs(row.other - row.base) > row.ci;
        }
        figures[row.key] = figure;
    }
    out["comparison"] = figures;
    return out.dump();
}
