#include "engine/LineOutcomeTable.h"

#include "engine/SlotResult.h"

namespace {

// Plays the rule on a scratch result (line 0) and writes down every win it hands over.
struct Recorder {
    SlotResult scratch;
    std::vector<LineOutcomeTable::Call>* calls;

    bool HasPrize() const { return scratch.lines[0].hasPrize; }
    void Add(uint8_t type, uint8_t icon, uint8_t count, uint32_t prize, uint8_t reels) {
        calls->push_back({prize, type, icon, count, reels});
        scratch.AddPrize(0, type, icon, count, prize, reels);
    }
};

}  // namespace

bool LineOutcomeTable::Build(const SlotConfig& config) {
    entries_.clear();
    calls_.clear();
    icons_ = static_cast<uint32_t>(config.GetPrizeTable().size());
    uint64_t codes = 1;
    for (int i = 0; i < 5; ++i)
        codes *= icons_;
    if (icons_ == 0 || codes > MAX_CODES) return false;

    entries_.resize(codes);
    Recorder recorder;
    recorder.calls = &calls_;
    LineRule::Cells cell{};
    for (uint32_t code = 0; code < codes; ++code) {
        uint32_t rest = code;
        for (uint8_t& c : cell) {
            c = static_cast<uint8_t>(rest % icons_);
            rest /= icons_;
        }
        recorder.scratch.Clear();
        const auto first = static_cast<uint32_t>(calls_.size());
        LineRule::Evaluate(config.GetPrizeTable(), config.GetCenterThree(), config.GetHasAny(), cell,
                           recorder);
        const auto count = static_cast<uint32_t>(calls_.size() - first);  // at most 1 + 1 + 1 + 5 calls
        entries_[code] = {(first << 5) | (recorder.scratch.hasError ? 0x10u : 0u) | count};
    }
    calls_.shrink_to_fit();
    return true;
}
