// Every clip of both sound players must be in the asset folder (Ogg Vorbis), audible, below full scale, free
// of clicks at its ends, and the looping clips must loop without a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "SoundCatalog.h"
#include "VorbisFile.h"

namespace {
const std::string kSounds = std::string(REELHOUSE_ASSET_DIR) + "/sounds/";

std::vector<std::string> Game01Fields() {
    std::vector<std::string> f = {
        "sndMenuButton", "sndPay",      "sndSpin",     "sndRolStop",  "sndLine",         "sndBet",
        "sndBetMax",     "sndHelp",     "sndBn1Move",  "sndBn1Music", "sndBn1Win",       "sndBn1Lose",
        "sndBn2Music",   "sndBn2Win",   "sndBn2Bonus", "sndBn3Music", "sndBn3Win",       "sndBn4Music",
        "sndBn5Music",   "sndBn6Music", "sndBn6Hit1",  "sndBn6Hit2",  "sndBnJackpotWin", "sndNoCredit",
        "sndSenaChange", "sndSenaWin",  "sndCashIn"};
    for (int k = 0; k < 4; ++k)
        f.push_back("sndPrizes" + std::to_string(k));
    return f;
}

std::vector<std::string> Game04Fields() {
    std::vector<std::string> f = {
        "sndMenuButton", "sndPay",          "sndSpin",     "sndLine",       "sndBet",        "sndBetMax",
        "sndHelp",       "sndBnJackpotWin", "sndNoCredit", "sndCashIn",     "sndRolStop0",   "sndBn1Race",
        "sndBn1Shot",    "sndBn1Win",       "sndBn1Lose",  "sndBn1Picture", "sndBn2Music",   "sndBn2Open",
        "sndBn2WinBig",  "sndGoBonus",      "sndGoBonus2", "sndBn1Restart", "sndBn2WinSmall"};
    for (int k = 0; k < 21; ++k)
        f.push_back("sndPrizes" + std::to_string(k));
    return f;
}

std::vector<std::string> Needed() {
    std::vector<std::string> names;
    for (const char* set : {"g1_", "g2_", "g3_"}) {
        for (const auto& f : Game01Fields())
            names.push_back(set + f);
    }
    for (const auto& f : Game04Fields())
        names.push_back("g4_" + f);
    for (const char* f : {"sndMenuButton", "sndPay", "sndCashIn", "sndNoCredit"})
        names.push_back(std::string("menu_") + f);
    return names;
}
}  // namespace

TEST(SoundAssets, EveryClipOfBothPlayersIsAudibleAndBelowFullScale) {
    for (const std::string& name : Needed()) {
        SCOPED_TRACE(name);
        std::vector<int16_t> s;
        int rate = 0, channels = 0;
        ASSERT_TRUE(VorbisFile::Read(kSounds + name + ".ogg", s, rate, channels));
        EXPECT_EQ(rate, 44100);
        EXPECT_EQ(channels, 1);
        ASSERT_GT(s.size(), 44100u / 50u);
        int peak = 0;
        double sum = 0;
        for (int16_t v : s) {
            peak = std::max(peak, std::abs(static_cast<int>(v)));
            sum += static_cast<double>(v) * v;
        }
        const double rms = std::sqrt(sum / static_cast<double>(s.size())) / 32768.0;
        EXPECT_LT(peak, 32440) << "clips at full scale";  // below -0.09 dBFS
        EXPECT_GT(rms, 0.01) << "too quiet to hear";      // above -40 dBFS
    }
}

TEST(SoundAssets, OneShotsStartAndEndInSilenceAndLoopsJoinSmoothly) {
    std::set<std::string> loops;
    for (const auto& clip : SoundCatalog::All()) {
        if (clip.loop) loops.insert(clip.name);
    }
    // What the tables put on the looping channel must be a seamless loop.
    for (const char* set : {"g1_", "g2_", "g3_"}) {
        for (const char* f : {"sndSpin", "sndPay", "sndBn1Music", "sndBn2Music", "sndBn4Music", "sndBn5Music",
                              "sndBn6Music"}) {
            EXPECT_TRUE(loops.count(std::string(set) + f)) << set << f;
        }
    }
    for (const char* f : {"g4_sndSpin", "g4_sndPay", "g4_sndBn2Music"})
        EXPECT_TRUE(loops.count(f)) << f;

    for (const auto& clip : SoundCatalog::All()) {
        SCOPED_TRACE(clip.name);
        std::vector<int16_t> s;
        int rate = 0, channels = 0;
        ASSERT_TRUE(VorbisFile::Read(kSounds + clip.name + ".ogg", s, rate, channels));
        ASSERT_GT(s.size(), 2u);
        if (clip.loop) {
            // The join (last sample to first) is no bigger a step than the clip takes anywhere else.
            int maxStep = 0;
            for (size_t i = 1; i < s.size(); ++i)
                maxStep = std::max(maxStep, std::abs(s[i] - s[i - 1]));
            EXPECT_LE(std::abs(s.front() - s.back()), maxStep);
        } else {
            // Vorbis smears a sharp attack a little ahead of itself, so the first sample of a clip
            // that rises fast (a 2 ms fade-in) carries coding noise up to about -32 dBFS; a clip
            // that starts mid-waveform starts far louder than that.
            EXPECT_LT(std::abs(static_cast<int>(s.front())), 1024) << "click at the start";
            EXPECT_LT(std::abs(static_cast<int>(s.back())), 330) << "click at the end";
        }
    }
}
