/*
 * Prints the exactly computed figures of a machine's base game, either as an aligned text sheet or
 * as one JSON object. The numbers arrive ready in ParSheet::Figures; the work here is choosing
 * units, turning chances into "1 in N" and sharing the return out over the combinations. Text and
 * Json walk the same combinations and triggers with the same formulas, so a change to a shared
 * figure belongs in both. When the figures carry an error, both stop after identifying the machine
 * and its definition and giving the reason.
 */
#include "SimExact.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "ReelhouseVersion.h"
#include "TunerFigures.h"
#include "engine/SlotResultLine.h"

namespace {

using JsonValue = nlohmann::ordered_json;

// How a combination wins: its words in the text and its key in the JSON.
struct TypeWords {
    const char* name;
    const char* key;
};

// A column win is recognised by falling through to the default, so a new win type needs its own
// case or it is labelled a column.
TypeWords WordsOf(uint8_t type) {
    switch (type) {
        case SlotResultLine::TYPE_LEFT:
            return {"from the left", "left"};
        case SlotResultLine::TYPE_RIGHT:
            return {"from the right", "right"};
        case SlotResultLine::TYPE_CENTER:
            return {"on reels 2..4", "centerThree"};
        case SlotResultLine::TYPE_ANY:
            return {"anywhere", "anywhere"};
        default:
            return {"column", "column"};
    }
}

std::string OneIn(double perHand) {
    // Zero is turned away before the division. A chance of 0.004 per hand gives "250.0".
    if (!(perHand > 0)) return "never";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", 1.0 / perHand);
    return text;
}

// "1 in N hands", or "never".
std::string Rate(double perHand) {
    return perHand > 0 ? "1 in " + OneIn(perHand) + " hands" : "never";
}

std::string Feature(const ParSheet::Combination& c) {
    // A bonus takes precedence: with both ids set, the jackpot is not named. Id 0 stands for none.
    if (c.bonusId != 0) return " + bonus " + std::to_string(c.bonusId);
    if (c.jackpotId != 0) return " + jackpot " + std::to_string(c.jackpotId);
    return "";
}

// JSON null for a figure that was not worked out.
JsonValue Figure(double value) {
    return std::isnan(value) ? JsonValue(nullptr) : JsonValue(value);
}

}  // namespace

std::string SimExact::Name(const ParSheet::Combination& c) {
    if (c.column) return "icon " + std::to_string(c.icon) + ", column";
    return "icon " + std::to_string(c.icon) + ", " + std::to_string(c.count) + " " + WordsOf(c.type).name;
}

std::string SimExact::Text(const std::string& name, const MachineSpec& machineSpec,
                           const std::string& definition, const ParSheet::Figures& f) {
    std::string out = name + " (" + std::string(machineSpec.gameID) + ")  exact base game, " +
                      std::to_string(f.payLines) + " pay lines" + (f.columns ? " + 5 columns" : "") +
                      ", every line played at one bet; reelhouse-sim " + std::string(kReelhouseVersion) +
                      ", definition " + definition + "\n";
    if (!f.error.empty()) return out + "  not worked out: " + f.error + "\n";
    // Price of a hand in line bets: 20 pay lines with 5 columns cost 25. Dividing a pay by it
    // gives the return on what was staked.
    const double lines = f.payLines + f.columns;
    char row[256];
    std::snprintf(row, sizeof row, "  return          %.4f%%  (lines %.4f, columns %.4f)\n", 100 * f.Return(),
                  100 * f.lineReturn, 100 * f.columnReturn);
    out += row;
    if (std::isnan(f.hitRate)) {
        out += "  hit rate        not worked out (too many grids)\n";
    } else {
        std::snprintf(row, sizeof row,
                      "  hit rate        %.4f%%  (hands whose lines or columns pay; 1 in %.3f)\n",
                      100 * f.hitRate, 1.0 / f.hitRate);
        out += row;
    }
    std::snprintf(row, sizeof row, "  std deviation   %.4f prices per hand (lines and columns)\n", f.sd);
    out += row;
    out += TunerFigures::Text(f.Return(), f.sd);
    // A negative icon means there is no one-icon grid to quote, so the upper bound is printed
    // alone.
    if (f.largestOneIcon >= 0) {
        std::snprintf(row, sizeof row,
                      "  largest win     %.1f prices (a grid of icon %d); no grid pays more than %.1f\n",
                      f.largestOneIconWin, f.largestOneIcon, f.largestWinBound);
    } else {
        std::snprintf(row, sizeof row,
                      "  largest win     no grid pays more than %.1f prices (the sum of every line's best)\n",
                      f.largestWinBound);
    }
    out += row;

    out += "  combination                             pays  chance per line   1 in N hands   return %\n";
    for (const ParSheet::Combination& c : f.combinations) {
        // perHand covers the whole grid, so it is spread over the columns for a column win and
        // over the pay lines otherwise: 0.02 per hand on 20 lines is 0.001 per line.
        const double perLine = c.perHand / (c.column ? f.columns : f.payLines);
        // The last figure is this combination's part of the return: 0.01 per hand paying 50 at a
        // price of 25 is 100 * 0.01 * 50 / 25 = 2%.
        std::snprintf(row, sizeof row, "    %-35s %6u  %15.6e %14s %10.4f\n", (Name(c) + Feature(c)).c_str(),
                      c.pays, perLine, OneIn(c.perHand).c_str(), 100 * c.perHand * c.pays / lines);
        out += row;
    }
    if (!f.triggers.empty())
        out += "  starts                 chance per hand   1 in N hands   lines per hand\n";
    for (const ParSheet::Trigger& t : f.triggers) {
        const std::string label = (t.jackpot ? "jackpot " : "bonus ") + std::to_string(t.id);
        std::snprintf(row, sizeof row, "    %-20s %15.6e %14s %16.6e\n", label.c_str(), t.perHand,
                      OneIn(t.perHand).c_str(), t.linesPerHand);
        out += row;
    }
    out += "  drawn again by the engine: two bonus games on one grid " + Rate(f.twoBonusRate) +
           ", a line that contradicts itself " + Rate(f.contradictoryLines) + "\n";
    out +=
        "  not covered here (the simulation measures them): payout control's re-draws and the grids drawn\n"
        "  again, the machine class's own rules, the jackpots' sizes, the lottery and the bonus games' pay\n";
    return out;
}

std::string SimExact::Json(const std::string& name, const MachineSpec& machineSpec,
                           const std::string& definition, const ParSheet::Figures& f) {
    JsonValue out = JsonValue::object();
    out["machine"] = name;
    out["gameID"] = machineSpec.gameID;
    out["version"] = kReelhouseVersion;
    out["definition"] = definition;
    // "error" takes the place of the figures, so a reader of the JSON should look for it before
    // expecting "rtp".
    if (!f.error.empty()) {
        out["error"] = f.error;
        return out.dump();
    }
    out["payLines"] = f.payLines;
    out["columns"] = f.columns;
    out["rtp"] = f.Return();
    out["lineRtp"] = f.lineReturn;
    out["columnRtp"] = f.columnReturn;
    // A rate that was not worked out is NaN and comes out as null through Figure, which keeps the
    // key present.
    out["hitRate"] = Figure(f.hitRate);
    out["sd"] = f.sd;
    TunerFigures::AddTo(out, f.Return(), f.sd);
    out["largestOneIconWin"] = f.largestOneIconWin;
    out["largestOneIcon"] = f.largestOneIcon;
    out["largestWinBound"] = f.largestWinBound;
    out["twoBonusRate"] = Figure(f.twoBonusRate);
    out["contradictoryLinesPerHand"] = f.contradictoryLines;
    const double lines = f.payLines + f.columns;
    JsonValue rows = JsonValue::array();
    for (const ParSheet::Combination& c : f.combinations) {
        JsonValue row = JsonValue::object();
        row["icon"] = c.icon;
        // The column flag overrides the type here as in Name, and TYPE_VERTICAL reaches the
        // default of WordsOf, giving "column".
        row["kind"] = WordsOf(c.column ? SlotResultLine::TYPE_VERTICAL : c.type).key;
        row["count"] = c.count;
        row["pays"] = c.pays;
        if (c.bonusId != 0) row["bonus"] = c.bonusId;
        if (c.jackpotId != 0) row["jackpot"] = c.jackpotId;
        row["chancePerLine"] = c.perHand / (c.column ? f.columns : f.payLines);
        row["perHand"] = c.perHand;
        // A fraction, where Text prints a percentage: 2% there is 0.02 here.
        row["rtpShare"] = c.perHand * c.pays / lines;
        rows.push_back(row);
    }
    out["combinations"] = rows;
    JsonValue triggers = JsonValue::array();
    for (const ParSheet::Trigger& t : f.triggers) {
        // nlohmann turns a list of pairs that start with a string into an object, so the first key
        // is "jackpot" or "bonus" and its value the id.
        triggers.push_back({{t.jackpot ? "jackpot" : "bonus", t.id},
                            {"perHand", Figure(t.perHand)},
                            {"linesPerHand", t.linesPerHand}});
    }
    out["triggers"] = triggers;
    return out.dump();
}
