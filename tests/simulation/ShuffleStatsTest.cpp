// The weighted icon draw against each machine's weights, by a chi-square test.
#include <gtest/gtest.h>

#include <cmath>

#include "machines/MachineCatalog.h"
#include "support/EngineRig.h"
#include "support/MachinePrint.h"

namespace {

// Wilson-Hilferty approximation of the chi-square quantile for `df` degrees of freedom at the
// standard normal score z.
double ChiSquareQuantile(double df, double z) {
    const double h = 2.0 / (9.0 * df);
    return df * std::pow(1.0 - h + z * std::sqrt(h), 3.0);
}

class ShuffleStats : public ::testing::TestWithParam<MachineSpec> {};

}  // namespace

// Fixed seed, and both tails checked at one in ten thousand (z = 3.719): too far from the weights is a
// biased draw, too close to them is a draw that is not random at all.
TEST_P(ShuffleStats, IconFrequenciesFollowTheWeights) {
    Rig rig(4242);
    auto machine = GetParam().Create(rig.wallet, rig.random);
    const std::vector<uint32_t>& weights = machine->GetConfig().iconFrequence;
    std::vector<int64_t> counts(weights.size(), 0);
    constexpr int kDraws = 2000000;
    for (int i = 0; i < kDraws; ++i)
        ++counts[machine->ShuffleIcon()];

    const double sum = machine->GetConfig().GetIconFrequenceSum();
    double chi2 = 0;
    for (std::size_t icon = 0; icon < weights.size(); ++icon) {
        const double expected = kDraws * weights[icon] / sum;
        const double diff = static_cast<double>(counts[icon]) - expected;
        chi2 += diff * diff / expected;
    }
    const auto df = static_cast<double>(weights.size() - 1);
    EXPECT_LT(chi2, ChiSquareQuantile(df, 3.719));
    EXPECT_GT(chi2, ChiSquareQuantile(df, -3.719));
}

INSTANTIATE_TEST_SUITE_P(Machines, ShuffleStats, ::testing::ValuesIn(MachineCatalog::All()),
                         [](const auto& c) { return std::string(c.param.key); });
