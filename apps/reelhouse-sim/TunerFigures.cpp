/*
 * Turns a return and the standard deviation of one hand into figures of spread, using the normal
 * approximation: the mean of n hands strays by z * sd / sqrt(n). RangeAfter applies this formula
 * and HandsFor solves it for n. Text and AddTo both take their numbers from these, so the printed
 * block and the JSON agree.
 */
#include "TunerFigures.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

double TunerFigures::RangeAfter(double sd, int64_t hands) {
    // With sd 10 and 10000 hands: 1.96 * 10 / 100 = 0.196, or 19.6 points either way. No hands
    // gives 0 instead of a division by zero.
    return hands <= 0 ? 0.0 : Z95 * sd / std::sqrt(static_cast<double>(hands));
}

double TunerFigures::HandsFor(double sd, double points) {
    const double halfWidth = points / 100.0;
    // With sd 10 and 0.5 points: (19.6 / 0.005)^2, about 15.4 million hands. Halving the points
    // takes four times the hands.
    return halfWidth <= 0 ? 0.0 : std::ceil(std::pow(Z95 * sd / halfWidth, 2));
}

std::string TunerFigures::Text(double rtp, double sd) {
    char line[160];
    std::string text;
    std::snprintf(line, sizeof line, "  volatility index  %.3f (90%%), %.3f (95%%): z x standard deviation\n",
                  VolatilityIndex(sd, Z90), VolatilityIndex(sd, Z95));
    text += line;
    text += "  a player's return after N hands (95% of players)\n";
    for (int64_t hands : RANGE_HANDS) {
        const double half = RangeAfter(sd, hands);
        std::snprintf(line, sizeof line, "    %9lld hands   %8.2f%% .. %.2f%%\n",
                      static_cast<long long>(hands), 100 * (rtp - half), 100 * (rtp + half));
        text += line;
    }
    std::snprintf(line, sizeof line,
                  "  hands to know the return to +/-0.1 points: %.3g, to +/-0.5 points: %.3g (95%%)\n",
                  HandsFor(sd, 0.1), HandsFor(sd, 0.5));
    text += line;
    return text;
}

void TunerFigures::AddTo(nlohmann::ordered_json& out, double rtp, double sd) {
    out["volatilityIndex90"] = VolatilityIndex(sd, Z90);
    out["volatilityIndex95"] = VolatilityIndex(sd, Z95);
    nlohmann::ordered_json ranges = nlohmann::ordered_json::array();
    for (int64_t hands : RANGE_HANDS) {
        const double half = RangeAfter(sd, hands);
        // Written as fractions, where Text shows percent.
        ranges.push_back({{"hands", hands}, {"low", rtp - half}, {"high", rtp + half}});
    }
    out["returnRange95"] = ranges;
    out["handsForPlusMinusTenthPoint"] = HandsFor(sd, 0.1);
    out["handsForPlusMinusHalfPoint"] = HandsFor(sd, 0.5);
}
