/*
 * Runs LineRule over every possible content of a five-cell line and keeps each distinct list of
 * wins once, with one byte per content naming its list. Build hands the rule a Recorder as its
 * sink, then IdOf finds or stores the outcome. For and Built go through Shared, whose process-wide
 * map holds weak pointers under a mutex, so a table lives as long as some caller holds it.
 */
#include "engine/LineOutcomeTable.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "engine/SlotResult.h"
#include "platform/Log.h"

namespace {

// Plays the rule on a scratch result (line 0) and writes down every win it hands over.
struct Recorder {
    SlotResult scratch;
    std::vector<LineOutcomeTable::Call> calls;

    bool HasPrize() const { return scratch.lines[0].hasPrize; }
    void Add(uint8_t type, uint8_t icon, uint8_t count, uint32_t prize, uint8_t reels) {
        calls.push_back({prize, type, icon, count, reels});
        // The rule asks HasPrize before it tries the center three, so the scratch line has to hold
        // the wins so far. Reel bits serve as its mask, as no rows are known here.
        scratch.AddPrize(0, type, icon, count, prize, reels);
    }
};

}  // namespace

void LineOutcomeTable::Clear() {
    ids_.clear();
    outcomes_.clear();
    calls_.clear();
}

bool LineOutcomeTable::Build(const SlotConfig& config) {
    Clear();
    icons_ = static_cast<uint32_t>(config.GetPrizeTable().size());
    uint64_t codes = 1;
    for (int i = 0; i < 5; ++i)
        codes *= icons_;
    // Eleven icons give 161051 codes and pass; twelve give 248832 and are refused.
    if (icons_ == 0 || codes > MAX_CODES) return false;

    std::vector<uint8_t> ids(codes, NOTHING);
    outcomes_.push_back({});  // NOTHING
    Recorder recorder;
    LineRule::Cells cell{};
    for (uint32_t code = 0; code < codes; ++code) {
        // Reel 0 is the lowest digit in base icons_: with ten icons, code 321 gives the cells 1,
        // 2, 3, 0, 0.
        uint32_t rest = code;
        for (uint8_t& c : cell) {
            c = static_cast<uint8_t>(rest % icons_);
            rest /= icons_;
        }
        recorder.scratch.Clear();
        recorder.calls.clear();
        LineRule::Evaluate(config.GetPrizeTable(), config.GetCenterThree(), config.GetHasAny(), cell,
                           recorder);
        const bool error = recorder.scratch.hasError;
        if (recorder.calls.empty() && !error) continue;
        const uint8_t id = IdOf(recorder.calls, error);
        if (id == NOTHING) {
            Log::Write("Line table not built: more than " + std::to_string(MAX_OUTCOMES - 1) +
                       " different line outcomes");
            Clear();
            return false;
        }
        ids[code] = id;
    }
    ids_ = std::move(ids);
    return true;
}

uint8_t LineOutcomeTable::IdOf(const std::vector<Call>& calls, bool error) {
    for (std::size_t id = 1; id < outcomes_.size(); ++id) {
        const Outcome& known = outcomes_[id];
        const auto have = Calls(known);
        // This form of std::equal compares lengths too, so a list that merely begins like another
        // gets its own id.
        if (known.error == error && std::equal(have.begin(), have.end(), calls.begin(), calls.end()))
            return static_cast<uint8_t>(id);
    }
    if (outcomes_.size() == MAX_OUTCOMES) return NOTHING;
    // at most 1 + 1 + 1 + 5 calls
    outcomes_.push_back({static_cast<uint32_t>(calls_.size()), static_cast<uint8_t>(calls.size()), error});
    // Appended after the push above, which took the old size as the outcome's first index.
    calls_.insert(calls_.end(), calls.begin(), calls.end());
    return static_cast<uint8_t>(outcomes_.size() - 1);
}

std::shared_ptr<const LineOutcomeTable> LineOutcomeTable::For(const SlotConfig& config) {
    return Shared(config, true);
}

std::shared_ptr<const LineOutcomeTable> LineOutcomeTable::Built(const SlotConfig& config) {
    return Shared(config, false);
}

std::shared_ptr<const LineOutcomeTable> LineOutcomeTable::Shared(const SlotConfig& config, bool build) {
    // What a table is built from: the prize table and the two rule switches.
    using Key = std::tuple<std::vector<SlotConfig::PrizeRow>, bool, bool>;
    static std::mutex mutex;
    static std::map<Key, std::weak_ptr<const LineOutcomeTable>> built;
    Key key{config.GetPrizeTable(), config.GetCenterThree(), config.GetHasAny()};
    // Held during Build as well, so a second thread asking for the same prizes waits and then
    // finds the finished table.
    std::lock_guard lock(mutex);
    std::erase_if(built, [](const auto& entry) { return entry.second.expired(); });
    if (auto known = built[key].lock()) return known;
    if (!build) return nullptr;
    auto table = std::make_shared<LineOutcomeTable>();
    if (!table->Build(config)) return nullptr;
    built[key] = table;
    return table;
}
