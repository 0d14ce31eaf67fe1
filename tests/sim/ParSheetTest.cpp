#include "machines/ParSheet.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "SimOutput.h"
#include "SimRunner.h"
#include "engine/SlotCredit.h"
#include "machines/MachineCatalog.h"
#include "platform/MemorySettingsStore.h"

namespace {

const std::atomic<bool> kGo{false};

// A small machine every grid of which can be played: two icons, three lines and the five columns,
// with runs from both ends, the centre three, a bonus game and a jackpot.
SlotConfig TwoIcons() {
    SlotConfig conf;
    conf.gameID = "T01";
    conf.basePrice = 1;
    conf.betMax = 10;
    conf.iconFrequence = {3, 5};
    conf.jackpotCount = 1;
    conf.jackpotMin = {1000};
    conf.jackpotMax = {100000};
    conf.jackpotSpeedUp = {1.0f};
    conf.lines = {{1, 1, 1, 1, 1}, {0, 1, 2, 1, 0}, {2, 2, 1, 0, 0}};
    conf.verticalLinesStart = 3;
    conf.CreateEmptyPrizeTable(2);
    conf.AddCommonPrize(0, 0, 0, 5, 20, SlotConfig::PrizeItem(100, 101, 0));
    conf.AddVerticalPrize(0, 0, 0, 7);
    conf.AddCommonPrize(1, 0, 0, 1, 3, SlotConfig::PrizeItem(10, 1, 1));
    conf.AddExtraPrize(1, 0, 0, 0, 0, 2);
    conf.AddVerticalPrize(1, 0, 0, SlotConfig::PrizeItem(0, 1, 1));
    return conf;
}

// Three icons drawn without repeats in a reel's middle row, five lines, anywhere prizes.
SlotConfig ThreeIconsNoRepeat() {
    SlotConfig conf;
    conf.gameID = "T02";
    conf.basePrice = 1;
    conf.betMax = 10;
    conf.iconFrequence = {2, 3, 4};
    conf.shuffleMode = SlotShuffle::NOT_REPEAT;
    conf.lines = {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {1, 0, 1, 2, 1}};
    conf.CreateEmptyPrizeTable(3);
    conf.AddCommonPrize(0, 0, 0, 6, 30, 90);
    conf.AddCommonPrize(1, 0, 0, 2, 8, SlotConfig::PrizeItem(0, 2, 1));
    conf.AddExtraPrize(2, 0, 0, 4, 9, 0);
    return conf;
}

// What every grid pays, played through a real machine: each reel's column with its chance, found
// here on its own from the weights and the draw's rule.
struct BruteForce {
    double mean = 0, square = 0, hit = 0;
    std::map<uint32_t, double> bonus, jackpot;
};

std::vector<std::pair<std::array<uint8_t, 3>, double>> Columns(const SlotConfig& conf) {
    double sum = 0;
    for (uint32_t w : conf.iconFrequence)
        sum += w;
    const auto n = static_cast<uint8_t>(conf.iconFrequence.size());
    std::vector<std::pair<std::array<uint8_t, 3>, double>> columns;
    for (uint8_t top = 0; top < n; ++top) {
        for (uint8_t bottom = 0; bottom < n; ++bottom) {
            for (uint8_t middle = 0; middle < n; ++middle) {
                const double p = conf.iconFrequence[top] / sum, q = conf.iconFrequence[bottom] / sum;
                double m = conf.iconFrequence[middle] / sum;
                if (conf.shuffleMode == SlotShuffle::NOT_REPEAT) {
                    if (middle == top || middle == bottom) continue;
                    m /= 1 - p - (top == bottom ? 0 : q);
                }
                columns.push_back({{top, middle, bottom}, p * m * q});
            }
        }
    }
    return columns;
}

BruteForce PlayEveryGrid(const SlotConfig& conf) {
    MemorySettingsStore store;
    SlotCredit wallet(store);
    wallet.Init();
    Random random(1);
    auto machine = MachineCatalog::FindClass("SlotGame01")->CreateWith(wallet, random, conf);
    EXPECT_NE(machine, nullptr);
    BruteForce out;
    if (!machine) return out;
    const auto columns = Columns(conf);
    const std::size_t k = columns.size();
    std::size_t grids = 1;
    for (int r = 0; r < 5; ++r)
        grids *= k;
    for (std::size_t g = 0; g < grids; ++g) {
        double chance = 1;
        std::size_t rest = g;
        for (std::size_t reel = 0; reel < 5; ++reel, rest /= k) {
            const auto& [cells, q] = columns[rest % k];
            for (std::size_t row = 0; row < 3; ++row)
                machine->GetData().slot[reel][row] = cells[row];
            chance *= q;
        }
        const SlotResult& res = machine->CheckPrizes();
        EXPECT_FALSE(res.hasError);
        const double pay = res.slotPrize;
        out.mean += chance * pay;
        out.square += chance * pay * pay;
        out.hit += pay > 0 ? chance : 0;
        if (res.bonusId != 0) out.bonus[res.bonusId] += chance;
        if (res.jackpotPrizeId != 0) out.jackpot[res.jackpotPrizeId] += chance;
    }
    return out;
}

SlotConfig WithoutPayoutControl(SlotConfig conf) {
    conf.prizeRemove.clear();
    conf.prizeRemoveEasy.clear();
    conf.prizeRemoveHeavy.clear();
    return conf;
}

SimOutcome Play(const char* machine, std::shared_ptr<const SlotConfig> conf, int64_t hands, bool paired) {
    SimOptions options;
    options.machineSpec = MachineCatalog::Find(machine);
    options.config = std::move(conf);
    options.hands = hands;
    options.threads = 2;
    options.seed = 20261225;
    options.paired = paired;
    return SimRunner::Run(options, kGo, nullptr);
}

// |sampled - exact| in standard errors; a fixed seed makes it one number, and the bound of 5 keeps
// any other seed from failing but once in millions (beyond 3 it is worth a look: printed).
void ExpectWithin(const char* what, double sampled, double exact, double se) {
    const double z = std::fabs(sampled - exact) / se;
    if (z > 3) std::printf("note: %s is %.2f standard errors from the exact figure\n", what, z);
    EXPECT_LT(z, 5) << what << ": sampled " << sampled << ", exact " << exact << ", se " << se;
}

}  // namespace

// The enumeration against every grid played through the engine, for both draws.
TEST(ParSheet, EveryFigureIsTheSumOverEveryGrid) {
    for (const SlotConfig& conf : {TwoIcons(), ThreeIconsNoRepeat()}) {
        SCOPED_TRACE(conf.gameID);
        const ParSheet::Figures f = ParSheet::Compute(conf);
        ASSERT_EQ(f.error, "");
        const BruteForce all = PlayEveryGrid(conf);
        const double lines = f.payLines + f.columns;
        EXPECT_NEAR(f.Return() * lines, all.mean, 1e-10);
        EXPECT_NEAR(f.sd * lines, std::sqrt(all.square - all.mean * all.mean), 1e-9);
        EXPECT_NEAR(f.hitRate, all.hit, 1e-12);
        double rowReturn = 0;
        for (const ParSheet::Combination& c : f.combinations)
            rowReturn += c.perHand * c.pays;
        EXPECT_NEAR(rowReturn, all.mean, 1e-10);
        std::size_t bonuses = 0, jackpots = 0;
        for (const ParSheet::Trigger& t : f.triggers) {
            EXPECT_NEAR(t.perHand, (t.jackpot ? all.jackpot : all.bonus).at(t.id), 1e-12) << t.id;
            EXPECT_GE(t.linesPerHand, t.perHand);
            (t.jackpot ? jackpots : bonuses) += 1;
        }
        EXPECT_EQ(bonuses, all.bonus.size());
        EXPECT_EQ(jackpots, all.jackpot.size());
        EXPECT_NEAR(f.twoBonusRate, 0.0, 1e-12);
    }
}

// The classic machine's lines: 103.1966% by a separate enumeration, the sampled base game (payout
// control off) within its interval, and the largest win five top lines of 1500.
TEST(ParSheet, ExactAgreesWithTheSimulationWithoutPayoutControl) {
    const SlotConfig classic = MachineCatalog::Find("classic")->Config();
    const ParSheet::Figures f = ParSheet::Compute(classic);
    EXPECT_NEAR(100 * f.Return(), 103.1966, 5e-5);
    EXPECT_DOUBLE_EQ(f.largestOneIconWin, 1500.0);
    EXPECT_DOUBLE_EQ(f.largestWinBound, 1500.0);
    ASSERT_EQ(f.triggers.size(), 1u);  // the jackpot
    EXPECT_TRUE(f.triggers[0].jackpot);

    for (const char* machine : {"classic", "turf"}) {
        SCOPED_TRACE(machine);
        const SlotConfig conf = MachineCatalog::Find(machine)->Config();
        const ParSheet::Figures exact = ParSheet::Compute(conf);
        const int64_t hands = 300000;
        const SimOutcome run =
            Play(machine, std::make_shared<const SlotConfig>(WithoutPayoutControl(conf)), hands, false);
        const SimOutcome::Part base = run.PartOf(run.cells.All());
        const double n = static_cast<double>(hands);
        ExpectWithin("line return", base.lineRtp, exact.Return(), exact.sd / std::sqrt(n));
        ExpectWithin("line hit rate", base.lineHitRate, exact.hitRate,
                     std::sqrt(exact.hitRate * (1 - exact.hitRate) / n));
        for (const ParSheet::Trigger& t : exact.triggers) {
            if (t.jackpot) continue;
            ExpectWithin("bonus rate", run.BonusRate(t.id - 1), t.perHand, std::sqrt(t.perHand / n));
        }
    }
}

// A small prize edit, paired hand for hand: the difference is told from noise, and it is the one
// the par sheet predicts (the edited prize is below every payout-control row).
TEST(ParSheet, PairedCompareFlagsASmallPrizeEdit) {
    const SlotConfig base = MachineCatalog::Find("classic")->Config();
    SlotConfig edited = base;
    edited.AddCommonPrize(3, 0, 0, 8, 52, 250);  // icon 3, four in a row: 50 -> 52
    const double predicted = ParSheet::Compute(edited).Return() - ParSheet::Compute(base).Return();
    EXPECT_NEAR(100 * predicted, 0.431, 0.001);

    const int64_t hands = 400000;
    const SimOutcome a = Play("classic", std::make_shared<const SlotConfig>(base), hands, true);
    const SimOutcome b = Play("classic", std::make_shared<const SlotConfig>(edited), hands, true);
    SimOptions optionsA, optionsB;
    optionsA.machineSpec = optionsB.machineSpec = MachineCatalog::Find("classic");
    optionsA.name = "base";
    optionsB.name = "edited";
    const auto json = nlohmann::json::parse(SimOutput::CompareJson(optionsA, a, optionsB, b));
    const auto& rtp = json["comparison"]["rtp"];
    EXPECT_EQ(rtp["interval"], "paired");
    EXPECT_TRUE(rtp["beyondNoise"].get<bool>()) << json.dump();
    const double ci = rtp["ci95"].get<double>();
    // Pairing takes out the noise of the hands both definitions pay alike.
    EXPECT_LT(ci, std::hypot(a.RtpCi95(), b.RtpCi95()) / 4) << json.dump();
    ExpectWithin("paired difference", rtp["difference"].get<double>(), predicted, ci / 2.04);
    EXPECT_TRUE(json["comparison"].contains("rtpFrom_lines"));
    EXPECT_TRUE(json["comparison"].contains("volatility"));
}
