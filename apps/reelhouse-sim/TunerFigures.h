#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

// The figures a tuner reads beside a return and its standard deviation (both per hand, in prices):
// how far a player's own return strays and how many hands pin the return down. Shared by the par
// sheet and the simulation's summary, so both say the same in the same words.
class TunerFigures {
  public:
    static constexpr double Z90 = 1.6448536;
    static constexpr double Z95 = 1.9599640;
    // Hand counts whose range of a player's return is shown.
    static constexpr std::array<int64_t, 4> RANGE_HANDS = {1000, 10000, 100000, 1000000};

    // Volatility index: z times the standard deviation.
    static double VolatilityIndex(double sd, double z) { return z * sd; }
    // Half-width of the 95% range of a player's return after `hands` hands.
    static double RangeAfter(double sd, int64_t hands);
    // Hands after which the 95% range of the return is +/- `points` percentage points.
    static double HandsFor(double sd, double points);
    // The text block: volatility index, range after 10^3..10^6 hands, hands for +/-0.1 and 0.5 points.
    static std::string Text(double rtp, double sd);
    // The same figures as JSON keys of `out`: volatilityIndex90, volatilityIndex95, returnRange95
    // ([{hands, low, high}]), handsForPlusMinusTenthPoint, handsForPlusMinusHalfPoint.
    static void AddTo(nlohmann::ordered_json& out, double rtp, double sd);
};
