#include "machines/ParSheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/LineOutcomeTable.h"
#include "engine/SlotResult.h"

namespace {

constexpr double kNotWorkedOut = std::numeric_limits<double>::quiet_NaN();
// Whole-grid enumeration gives up beyond this many (state, draw) steps in one step of the walk, or
// this many states kept (about 250 bytes each).
constexpr double kGridWorkMax = 4e8;
constexpr std::size_t kGridStatesMax = 2500000;

// The three cells of a reel (rows 0, 1, 2): every reel draws them the same way.
class CellLaw {
  public:
    explicit CellLaw(const SlotConfig& config) : n_(static_cast<uint32_t>(config.iconFrequence.size())) {
        common_ = config.shuffleMode != SlotShuffle::NOT_REPEAT;
        std::vector<double> p(n_);
        for (uint32_t i = 0; i < n_; ++i)
            p[i] = static_cast<double>(config.iconFrequence[i]) / config.GetIconFrequenceSum();
        joint_.assign(static_cast<std::size_t>(n_) * n_ * n_, 0.0);
        for (uint32_t a = 0; a < n_; ++a) {
            for (uint32_t c = 0; c < n_; ++c) {
                // Without repeats the middle cell is drawn again until it differs from both others.
                const double left = 1.0 - p[a] - (a == c ? 0.0 : p[c]);
                for (uint32_t b = 0; b < n_; ++b) {
                    double middle = p[b];
                    if (!common_) middle = (b == a || b == c || left <= 0) ? 0.0 : p[b] / left;
                    joint_[a + n_ * b + n_ * n_ * c] = p[a] * middle * p[c];
                }
            }
        }
        for (std::size_t row = 0; row < 3; ++row) {
            marginal_[row].assign(n_, 0.0);
            ForEachColumn(
                [&](const std::array<uint8_t, 3>& cells, double q) { marginal_[row][cells[row]] += q; });
        }
    }

    uint32_t Icons() const { return n_; }
    double Joint(uint32_t a, uint32_t b, uint32_t c) const { return joint_[a + n_ * b + n_ * n_ * c]; }
    double Marginal(std::size_t row, uint32_t icon) const { return marginal_[row][icon]; }
    // body(cells, chance) for every column content that can be drawn.
    template <class Body>
    void ForEachColumn(Body&& body) const {
        for (uint32_t i = 0; i < joint_.size(); ++i) {
            if (joint_[i] <= 0) continue;
            const std::array<uint8_t, 3> cells = {static_cast<uint8_t>(i % n_),
                                                  static_cast<uint8_t>(i / n_ % n_),
                                                  static_cast<uint8_t>(i / n_ / n_)};
            body(cells, joint_[i]);
        }
    }
    // Whether row `to` is drawn independently of row `from`.
    bool Independent(std::size_t from, std::size_t to) const { return common_ || from + to == 2; }
    // t[c * n + d]: the chance of icon d in row `to` given icon c in row `from` (two different rows).
    std::vector<double> Transition(std::size_t from, std::size_t to) const {
        std::vector<double> t(static_cast<std::size_t>(n_) * n_, 0.0);
        ForEachColumn([&](const std::array<uint8_t, 3>& cells, double q) {
            const double m = marginal_[from][cells[from]];
            if (m > 0) t[cells[from] * n_ + cells[to]] += q / m;
        });
        return t;
    }

  private:
    uint32_t n_;
    bool common_ = true;
    std::vector<double> joint_;
    std::array<std::vector<double>, 3> marginal_;
};

// What one line (or column) content wins, as the engine records it on its line slot.
struct LineWin {
    bool wins = false;
    bool error = false;
    uint32_t value = 0;  // bet units
    uint32_t bonusId = 0;
    uint32_t jackpotId = 0;
    uint8_t icon = 0;
    uint8_t type = 0;
    uint8_t count = 0;
};

// The line slot a sequence of wins leaves, replayed on a scratch result as the evaluation does.
template <class Calls>
LineWin Replay(const Calls& calls, bool error) {
    SlotResult scratch;
    scratch.Clear();
    for (const auto& call : calls)
        scratch.AddPrize(0, call.type, call.icon, call.count, call.prize, call.reels);
    const SlotResultLine& slot = scratch.lines[0];
    return {slot.hasPrize,
            error || scratch.hasError,
            static_cast<uint32_t>(slot.value),
            scratch.bonusId,
            scratch.jackpotPrizeId,
            slot.icon,
            slot.type,
            slot.iconCount};
}

// Everything the figures are sums over: the law of the cells, every line content's win and chance.
class Enumeration {
  public:
    Enumeration(const SlotConfig& config, const LineOutcomeTable& table) : config_(config), law_(config) {
        n_ = law_.Icons();
        codes_ = n_ * n_ * n_ * n_ * n_;
        std::vector<LineWin> byOutcome(LineOutcomeTable::MAX_OUTCOMES);
        std::vector<bool> known(LineOutcomeTable::MAX_OUTCOMES, false);
        wins_.resize(codes_);
        for (uint32_t code = 0; code < codes_; ++code) {
            const uint8_t id = table.At(code);
            if (id == LineOutcomeTable::NOTHING) continue;
            if (!known[id]) {
                const LineOutcomeTable::Outcome& outcome = table.OutcomeOf(id);
                byOutcome[id] = Replay(table.Calls(outcome), outcome.error);
                known[id] = true;
            }
            wins_[code] = byOutcome[id];
        }
        if (config.verticalLinesStart >= 0) {
            for (uint32_t icon = 0; icon < n_; ++icon) {
                const uint32_t prize = config.GetPrizeTable()[icon][SlotConfig::PRIZE_TABLE_VERT + 2];
                const std::array<LineOutcomeTable::Call, 1> call = {
                    {{prize, SlotResultLine::TYPE_VERTICAL, static_cast<uint8_t>(icon), 3, 0}}};
                columnWins_.push_back(Replay(call, false));
            }
        }
        for (const SlotConfig::Line& line : config.lines)
            lineChance_.push_back(LineChances(line));
    }

    uint32_t Icons() const { return n_; }
    uint32_t Codes() const { return codes_; }
    const CellLaw& Law() const { return law_; }
    const std::vector<SlotConfig::Line>& Lines() const { return config_.lines; }
    const LineWin& Win(uint32_t code) const { return wins_[code]; }
    bool HasColumns() const { return !columnWins_.empty(); }
    const LineWin& ColumnWin(uint32_t icon) const { return columnWins_[icon]; }
    double Chance(std::size_t line, uint32_t code) const { return lineChance_[line][code]; }
    uint32_t Digit(uint32_t code, std::size_t reel) const {
        for (std::size_t r = 0; r < reel; ++r)
            code /= n_;
        return code % n_;
    }

  private:
    std::vector<double> LineChances(const SlotConfig::Line& line) const {
        std::vector<double> chance(codes_);
        for (uint32_t code = 0; code < codes_; ++code) {
            double q = 1.0;
            uint32_t rest = code;
            for (std::size_t r = 0; r < 5; ++r, rest /= n_)
                q *= law_.Marginal(line[r], rest % n_);
            chance[code] = q;
        }
        return chance;
    }

    const SlotConfig& config_;
    CellLaw law_;
    uint32_t n_ = 0;
    uint32_t codes_ = 0;
    std::vector<LineWin> wins_;
    std::vector<LineWin> columnWins_;
    std::vector<std::vector<double>> lineChance_;
};

// E[X_to | line `from` shows c] for every content c, where x holds X_to by the content of line `to`.
std::vector<double> Conditional(const Enumeration& e, std::vector<double> g, const SlotConfig::Line& from,
                                const SlotConfig::Line& to) {
    const uint32_t n = e.Icons();
    std::vector<double> next(g.size());
    uint32_t stride = 1;
    for (std::size_t r = 0; r < 5; ++r, stride *= n) {
        if (from[r] == to[r]) continue;  // the same cell
        const bool independent = e.Law().Independent(from[r], to[r]);
        const std::vector<double> t = e.Law().Transition(from[r], to[r]);
        for (uint32_t high = 0; high < e.Codes(); high += stride * n) {
            for (uint32_t low = 0; low < stride; ++low) {
                const uint32_t base = high + low;
                for (uint32_t c = 0; c < n; ++c) {
                    double sum = 0;
                    for (uint32_t d = 0; d < n; ++d)
                        sum += t[c * n + d] * g[base + d * stride];
                    next[base + c * stride] = sum;
                    if (!independent) continue;
                    for (uint32_t rest = c + 1; rest < n; ++rest)
                        next[base + rest * stride] = sum;  // the same for every c
                    break;
                }
            }
        }
        std::swap(g, next);
    }
    return g;
}

// Chance that a hand's grid shows a line content or a column for which `line` / `column` is true,
// enumerating whole grids reel by reel (the grids found true are added up as they are found, so that a
// rare event keeps its precision). A line's cells so far are kept only as their class: contents
// that end the same whatever follows are one class (0: never true, 1: already true). Cells drawn on
// their own are added one at a time (a reel's column as three steps, the column's run kept in one more
// key slot); without repeats a reel's column is added whole. NaN when the grids are too many.
class GridWalk {
  public:
    using Test = std::function<bool(const LineWin&)>;
    GridWalk(const Enumeration& e, const Test& line, const Test& column) : e_(e), column_(column) {
        n_ = e.Icons();
        uint32_t prefixes = 1;
        for (std::size_t r = 0; r <= 5; ++r, prefixes *= n_)
            Classify(r, prefixes, line);
    }

    double ChanceOfAny() {
        if (!ok_) return kNotWorkedOut;
        const std::size_t lines = e_.Lines().size();
        // One key slot per line, and one for the run of the column being drawn (n: none).
        states_ = {
            {std::u16string(lines, static_cast<char16_t>(classOf_[0][0])) + static_cast<char16_t>(n_), 1.0}};
        if (classOf_[0][0] == 1) return 1.0;
        const bool cellwise = e_.Law().Independent(0, 1);
        for (std::size_t r = 0; r < 5; ++r) {
            for (std::size_t row = 0; row < (cellwise ? 3u : 1u); ++row) {
                const double draws = cellwise ? n_ : static_cast<double>(n_) * n_ * n_;
                if (static_cast<double>(states_.size()) * draws > kGridWorkMax) return kNotWorkedOut;
                if (cellwise) {
                    Cell(r, row);
                } else {
                    Column(r);
                }
                if (states_.size() > kGridStatesMax) return kNotWorkedOut;  // a step cut short
            }
        }
        return found_;
    }

  private:
    // classOf_[r][prefix] for the first r cells of a line (prefix = c0 + n c1 + ...); rep_[r][class].
    void Classify(std::size_t r, uint32_t prefixes, const Test& line) {
        const uint32_t suffixes = e_.Codes() / prefixes;
        std::map<std::vector<bool>, uint16_t> classes;
        classOf_[r].resize(prefixes);
        rep_[r] = {0, 0};
        for (uint32_t p = 0; p < prefixes; ++p) {
            std::vector<bool> ends(suffixes);
            bool all = true, none = true;
            for (uint32_t s = 0; s < suffixes; ++s) {
                ends[s] = line(e_.Win(p + prefixes * s));
                all = all && ends[s];
                none = none && !ends[s];
            }
            if (none || all) {
                classOf_[r][p] = none ? 0 : 1;
                continue;
            }
            auto [it, added] = classes.emplace(std::move(ends), static_cast<uint16_t>(rep_[r].size()));
            if (added) rep_[r].push_back(p);
            if (rep_[r].size() > UINT16_MAX) ok_ = false;
            classOf_[r][p] = it->second;
        }
    }

    // The class of line l after icon x on reel r; false when that makes the line true.
    bool Advance(std::u16string& key, std::size_t l, std::size_t r, uint32_t x) const {
        const auto now = static_cast<uint16_t>(key[l]);
        if (now == 0) return true;
        uint32_t scale = 1;
        for (std::size_t i = 0; i < r; ++i)
            scale *= n_;
        const uint16_t then = classOf_[r + 1][rep_[r][now] + scale * x];
        key[l] = static_cast<char16_t>(then);
        return then != 1;
    }

    // Cell (r, row) drawn on its own.
    void Cell(std::size_t r, std::size_t row) {
        std::unordered_map<std::u16string, double> next;
        const std::size_t lines = e_.Lines().size();
        for (const auto& [state, chance] : states_) {
            for (uint32_t x = 0; x < n_; ++x) {
                const double q = e_.Law().Marginal(row, x);
                if (q <= 0) continue;
                std::u16string key = state;
                bool open = true;
                for (std::size_t l = 0; l < lines && open; ++l) {
                    if (e_.Lines()[l][r] == row) open = Advance(key, l, r, x);
                }
                char16_t& run = key[lines];
                if (open && e_.HasColumns()) {
                    if (row == 0) run = static_cast<char16_t>(x);
                    if (row > 0 && run != x) run = static_cast<char16_t>(n_);
                    open = !(row == 2 && run == x && column_(e_.ColumnWin(x)));
                }
                if (!open) {
                    found_ += chance * q;
                    continue;
                }
                if (row == 2) run = static_cast<char16_t>(n_);
                next[key] += chance * q;
            }
            if (next.size() > kGridStatesMax) break;
        }
        states_ = std::move(next);
    }

    // Reel r's three cells drawn together.
    void Column(std::size_t r) {
        std::unordered_map<std::u16string, double> next;
        const std::size_t lines = e_.Lines().size();
        for (const auto& entry : states_) {
            const std::u16string& state = entry.first;
            const double chance = entry.second;
            e_.Law().ForEachColumn([&](const std::array<uint8_t, 3>& cells, double q) {
                bool open = !(e_.HasColumns() && cells[0] == cells[1] && cells[1] == cells[2] &&
                              column_(e_.ColumnWin(cells[0])));
                std::u16string key = state;
                for (std::size_t l = 0; l < lines && open; ++l)
                    open = Advance(key, l, r, cells[e_.Lines()[l][r]]);
                if (open) {
                    next[key] += chance * q;
                } else {
                    found_ += chance * q;
                }
            });
            if (next.size() > kGridStatesMax) break;
        }
        states_ = std::move(next);
    }

    const Enumeration& e_;
    const Test& column_;
    uint32_t n_ = 0;
    bool ok_ = true;
    std::array<std::vector<uint16_t>, 6> classOf_;
    std::array<std::vector<uint32_t>, 6> rep_;
    std::unordered_map<std::u16string, double> states_;
    double found_ = 0;
};

double ChanceOfAny(const Enumeration& e, const std::function<bool(const LineWin&)>& line,
                   const std::function<bool(const LineWin&)>& column) {
    return GridWalk(e, line, column).ChanceOfAny();
}

// The bonus games and jackpots any line or column can start.
std::vector<ParSheet::Trigger> Triggers(const Enumeration& e) {
    std::map<std::pair<bool, uint32_t>, double> found;
    for (std::size_t l = 0; l < e.Lines().size(); ++l) {
        for (uint32_t code = 0; code < e.Codes(); ++code) {
            const LineWin& w = e.Win(code);
            if (w.bonusId != 0) found[{false, w.bonusId}] += e.Chance(l, code);
            if (w.jackpotId != 0) found[{true, w.jackpotId}] += e.Chance(l, code);
        }
    }
    if (e.HasColumns()) {
        for (uint32_t icon = 0; icon < e.Icons(); ++icon) {
            const LineWin& w = e.ColumnWin(icon);
            const double q = 5 * e.Law().Joint(icon, icon, icon);
            if (w.bonusId != 0) found[{false, w.bonusId}] += q;
            if (w.jackpotId != 0) found[{true, w.jackpotId}] += q;
        }
    }
    std::vector<ParSheet::Trigger> triggers;
    for (const auto& [key, perHand] : found) {
        const bool jackpot = key.first;
        const auto id = key.second;
        auto starts = [jackpot, id](const LineWin& w) { return (jackpot ? w.jackpotId : w.bonusId) == id; };
        triggers.push_back({jackpot, id, ChanceOfAny(e, starts, starts), perHand});
    }
    return triggers;
}

// Chance of two different bonus games on one grid: P(any bonus) minus, for each k, the chance that k
// is the only one (P(any bonus) - P(any bonus but k)).
double TwoBonusRate(const Enumeration& e, const std::vector<ParSheet::Trigger>& triggers) {
    auto anyBonus = [](const LineWin& w) { return w.bonusId != 0; };
    const double any = ChanceOfAny(e, anyBonus, anyBonus);
    double one = 0;
    for (const ParSheet::Trigger& t : triggers) {
        if (t.jackpot) continue;
        auto other = [id = t.id](const LineWin& w) { return w.bonusId != 0 && w.bonusId != id; };
        one += any - ChanceOfAny(e, other, other);
    }
    return std::max(0.0, any - one);
}

class Calculation {
  public:
    explicit Calculation(const Enumeration& e) : e_(e) {}

    void Run(ParSheet::Figures& f) {
        const std::size_t lines = e_.Lines().size();
        f.payLines = static_cast<uint16_t>(lines);
        f.columns = e_.HasColumns() ? 5 : 0;
        const double lineCount = static_cast<double>(lines + f.columns);
        for (std::size_t l = 0; l < lines; ++l)
            values_.push_back(LineValues(l, f));
        if (e_.HasColumns()) Columns();
        const double mean = sumLines_ + sumColumns_;
        f.lineReturn = sumLines_ / lineCount;
        f.columnReturn = sumColumns_ / lineCount;
        const double variance = SecondMoment() - mean * mean;
        f.sd = variance > 0 ? std::sqrt(variance) / lineCount : 0.0;
        auto pays = [](const LineWin& w) { return w.value > 0; };
        f.hitRate = ChanceOfAny(e_, pays, pays);
        f.triggers = Triggers(e_);
        f.twoBonusRate = TwoBonusRate(e_, f.triggers);
        Largest(f, lineCount);
        for (const auto& [key, row] : rows_)
            f.combinations.push_back(row);
    }

  private:
    using RowKey = std::tuple<bool, uint8_t, uint8_t, uint8_t>;

    void Count(bool column, const LineWin& w, double chance) {
        if (w.value == 0 && w.bonusId == 0 && w.jackpotId == 0) return;  // a full column of no prize
        ParSheet::Combination& row = rows_[{column, w.icon, w.type, w.count}];
        row = {column, w.icon, w.type, w.count, w.value, w.bonusId, w.jackpotId, row.perHand + chance};
    }

    // Line l's pay in bet units by its content, counting its rows and its return on the way.
    std::vector<double> LineValues(std::size_t l, ParSheet::Figures& f) {
        std::vector<double> x(e_.Codes(), 0.0);
        for (uint32_t code = 0; code < e_.Codes(); ++code) {
            const LineWin& w = e_.Win(code);
            if (!w.wins && !w.error) continue;
            const double chance = e_.Chance(l, code);
            if (w.error) {
                f.contradictoryLines += chance;
                continue;
            }
            Count(false, w, chance);
            x[code] = w.value;
            sumLines_ += chance * w.value;
        }
        return x;
    }

    void Columns() {
        for (uint32_t icon = 0; icon < e_.Icons(); ++icon) {
            const LineWin& w = e_.ColumnWin(icon);
            const double chance = e_.Law().Joint(icon, icon, icon);
            if (chance <= 0) continue;
            Count(true, w, 5 * chance);
            sumColumns_ += 5 * chance * w.value;
            columnSquare_ += chance * w.value * w.value;
            columnMean_ += chance * w.value;
        }
    }

    // E[(sum of the lines' and columns' pay)^2] in bet units.
    double SecondMoment() const {
        const auto& lines = e_.Lines();
        double sum = 0;
        for (std::size_t l = 0; l < lines.size(); ++l) {
            for (std::size_t m = l; m < lines.size(); ++m) {
                const std::vector<double> g = Conditional(e_, values_[m], lines[l], lines[m]);
                double pair = 0;
                for (uint32_t code = 0; code < e_.Codes(); ++code) {
                    if (values_[l][code] != 0) pair += e_.Chance(l, code) * values_[l][code] * g[code];
                }
                sum += (m == l ? 1 : 2) * pair;
            }
            if (e_.HasColumns()) sum += 2 * LineTimesColumns(l);
        }
        if (e_.HasColumns()) sum += 5 * columnSquare_ + 20 * columnMean_ * columnMean_;
        return sum;
    }

    // E[X_l * sum of the columns' pay]: each column meets line l in one cell.
    double LineTimesColumns(std::size_t l) const {
        const SlotConfig::Line& line = e_.Lines()[l];
        double sum = 0;
        for (uint32_t code = 0; code < e_.Codes(); ++code) {
            if (values_[l][code] == 0) continue;
            double columns = 0;
            for (std::size_t reel = 0; reel < 5; ++reel) {
                const uint32_t icon = e_.Digit(code, reel);
                const double m = e_.Law().Marginal(line[reel], icon);
                if (m > 0) columns += e_.Law().Joint(icon, icon, icon) * e_.ColumnWin(icon).value / m;
            }
            sum += e_.Chance(l, code) * values_[l][code] * columns;
        }
        return sum;
    }

    void Largest(ParSheet::Figures& f, double lineCount) const {
        double bound = 0;
        for (std::size_t l = 0; l < values_.size(); ++l) {
            double best = 0;
            for (uint32_t code = 0; code < e_.Codes(); ++code) {
                if (e_.Chance(l, code) > 0) best = std::max(best, values_[l][code]);
            }
            bound += best;
        }
        double bestColumn = 0;
        for (uint32_t icon = 0; e_.HasColumns() && icon < e_.Icons(); ++icon) {
            if (e_.Law().Joint(icon, icon, icon) > 0)
                bestColumn = std::max(bestColumn, static_cast<double>(e_.ColumnWin(icon).value));
        }
        f.largestWinBound = (bound + 5 * bestColumn) / lineCount;
        uint32_t five = 0;
        for (std::size_t r = 0; r < 5; ++r)
            five = five * e_.Icons() + 1;  // 1 + n + n^2 + ...: the content of five equal icons, times icon
        for (uint32_t icon = 0; icon < e_.Icons(); ++icon) {
            if (e_.Law().Joint(icon, icon, icon) <= 0) continue;
            double pay = 0;
            for (std::size_t l = 0; l < values_.size(); ++l)
                pay += values_[l][icon * five];
            if (e_.HasColumns()) pay += 5.0 * e_.ColumnWin(icon).value;
            if (pay / lineCount > f.largestOneIconWin || f.largestOneIcon < 0) {
                f.largestOneIconWin = pay / lineCount;
                f.largestOneIcon = static_cast<int32_t>(icon);
            }
        }
    }

    const Enumeration& e_;
    std::vector<std::vector<double>> values_;
    std::map<RowKey, ParSheet::Combination> rows_;
    double sumLines_ = 0;
    double sumColumns_ = 0;
    double columnSquare_ = 0;  // E[W^2] of one column
    double columnMean_ = 0;    // E[W] of one column
};

}  // namespace

ParSheet::Figures ParSheet::Compute(SlotConfig config) {
    Figures f;
    if (config.Init() != 0) {
        f.error = "the machine's numbers are not valid";
        return f;
    }
    LineOutcomeTable table;
    if (!table.Build(config)) {
        f.error = "the line outcome table cannot be built (too many icons or line outcomes)";
        return f;
    }
    const Enumeration e(config, table);
    Calculation(e).Run(f);
    return f;
}
