#include "SimOutput.h"

#include <array>
#include <cstdio>
#include <sstream>

namespace {

std::string Number(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

template <std::size_t N>
std::string JsonArray(const std::array<int64_t, N>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < N; ++i)
        text += (i ? "," : "") + std::to_string(values[i]);
    return text + "]";
}

double Share(int64_t part, int64_t in) {
    return in == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(in);
}

}  // namespace

std::string SimOutput::Json(const SimOptions& options, const SimOutcome& outcome) {
    const SimTotals& t = outcome.totals;
    const double rate =
        outcome.elapsedSeconds > 0 ? static_cast<double>(t.hands) / outcome.elapsedSeconds : 0.0;
    std::ostringstream out;
    out << "{\"machine\":\"" << options.machineSpec->key << "\",\"gameID\":\"" << options.machineSpec->gameID
        << "\""
        << ",\"seed\":" << options.seed << ",\"threads\":" << options.threads << ",\"hands\":" << t.hands
        << ",\"bet\":" << outcome.bet << ",\"lines\":" << outcome.lines << ",\"creditIn\":" << t.creditIn
        << ",\"creditOut\":" << t.creditOut << ",\"rtp\":" << Number(outcome.Rtp(), 8)
        << ",\"rtpCi95\":" << Number(outcome.RtpCi95(), 8) << ",\"handsWithPrize\":" << t.handsWithPrize
        << ",\"hitRate\":"
        << Number(t.hands ? static_cast<double>(t.handsWithPrize) / static_cast<double>(t.hands) : 0.0, 8)
        << ",\"bonusCount\":" << JsonArray(t.bonusCount)
        << ",\"creditOutBonus\":" << JsonArray(t.creditOutBonus)
        << ",\"jackpotCount\":" << JsonArray(t.jackpotCount)
        << ",\"creditOutJackpot\":" << JsonArray(t.creditOutJackpot) << ",\"senaCount\":" << t.senaCount
        << ",\"creditOutSena\":" << t.creditOutSena << ",\"debugCredit\":" << outcome.debugCredit
        << ",\"elapsedSeconds\":" << Number(outcome.elapsedSeconds, 3)
        << ",\"handsPerSecond\":" << Number(rate, 0);
    if (outcome.stopped) out << ",\"stopped\":true";
    out << "}";
    return out.str();
}

std::string SimOutput::Summary(const SimOptions& options, const SimOutcome& outcome) {
    const SimTotals& t = outcome.totals;
    std::ostringstream out;
    out << options.machineSpec->key << " (" << options.machineSpec->gameID << ")  bet " << outcome.bet
        << " x " << outcome.lines << " lines, seed " << options.seed << ", " << options.threads << " thread"
        << (options.threads > 1 ? "s" : "") << (outcome.stopped ? "  [stopped early]" : "") << "\n";
    out << "  hands          " << t.hands << "\n";
    out << "  RTP            " << Number(100 * outcome.Rtp(), 3) << "% +/- "
        << Number(100 * outcome.RtpCi95(), 3) << " (95%)";
    if (outcome.batches.size() >= 2)
        out << ", batch means +/- " << Number(100 * outcome.RtpCi95BatchMeans(), 3);
    out << "\n";
    out << "  hit rate       "
        << Number(
               t.hands ? 100.0 * static_cast<double>(t.handsWithPrize) / static_cast<double>(t.hands) : 0.0,
               3)
        << "%\n";
    out << "  volatility     " << Number(outcome.Volatility(), 3) << " bets per hand (std dev)\n";

    int64_t bonusOut = 0, jackpotOut = 0;
    for (int64_t v : t.creditOutBonus)
        bonusOut += v;
    for (int64_t v : t.creditOutJackpot)
        jackpotOut += v;
    const int64_t lineOut = t.creditOut - bonusOut - jackpotOut - t.creditOutSena;
    out << "  return by source (% of credits bet)\n";
    out << "    lines        " << Number(Share(lineOut, t.creditIn), 3) << "\n";
    for (std::size_t k = 0; k < t.bonusCount.size(); ++k) {
        if (t.bonusCount[k] == 0 && t.creditOutBonus[k] == 0) continue;
        out << "    bonus " << k + 1 << "      " << Number(Share(t.creditOutBonus[k], t.creditIn), 3)
            << "   one in "
            << Number(t.bonusCount[k] ? static_cast<double>(t.hands) / static_cast<double>(t.bonusCount[k])
                                      : 0.0,
                      1)
            << " hands (" << t.bonusCount[k] << ")\n";
    }
    for (std::size_t j = 0; j < t.jackpotCount.size(); ++j) {
        if (t.jackpotCount[j] == 0) continue;
        out << "    jackpot " << j + 1 << "    " << Number(Share(t.creditOutJackpot[j], t.creditIn), 3)
            << "   " << t.jackpotCount[j] << " paid\n";
    }
    if (t.senaCount > 0) {
        out << "    SENA         " << Number(Share(t.creditOutSena, t.creditIn), 3) << "   " << t.senaCount
            << " paid\n";
    }
    const double rate =
        outcome.elapsedSeconds > 0 ? static_cast<double>(t.hands) / outcome.elapsedSeconds : 0.0;
    out << "  throughput     " << Number(rate / 1e6, 2) << " M hands/s (" << Number(outcome.elapsedSeconds, 2)
        << " s)\n";
    return out.str();
}
