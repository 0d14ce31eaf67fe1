#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/RecordingAudioOut.h"
#include "scene/SoundLevels.h"

namespace {
struct Rig {
    RecordingAudioOut out;
    SoundLevels levels{out};
    int32_t music = -1;
    int32_t effect = -1;
    Rig() {
        std::string error;
        music = levels.LoadClip("g2_sndBn1Music", "x.wav", error);
        effect = levels.LoadClip("g1_sndSpin", "y.wav", error);
    }
};
}  // namespace

// Every play still reaches the output (a muted game plays its whole sequence), at the asked volume
// times the player's level for that kind of clip.
TEST(SoundLevels, ScalesEachKindOfClipAndMutesWithoutDroppingPlays) {
    struct Case {
        bool muted;
        float music;
        float effects;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {false,
         1.0f,
         1.0f,
         {"once g2_sndBn1Music 0.50", "once g1_sndSpin 0.50", "play 7 g2_sndBn1Music 0.60 loop"}},
        {false,
         0.5f,
         1.0f,
         {"once g2_sndBn1Music 0.25", "once g1_sndSpin 0.50", "play 7 g2_sndBn1Music 0.30 loop"}},
        {false,
         1.0f,
         0.2f,
         {"once g2_sndBn1Music 0.50", "once g1_sndSpin 0.10", "play 7 g2_sndBn1Music 0.60 loop"}},
        {true,
         1.0f,
         1.0f,
         {"once g2_sndBn1Music 0.00", "once g1_sndSpin 0.00", "play 7 g2_sndBn1Music 0.00 loop"}},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.levels.SetMuted(c.muted);
        rig.levels.SetMusicVolume(c.music);
        rig.levels.SetEffectsVolume(c.effects);
        rig.levels.PlayOneShot(rig.music, 0.5f);
        rig.levels.PlayOneShot(rig.effect, 0.5f);
        rig.levels.PlayOnSource(7, rig.music, 0.6f, true);
        EXPECT_EQ(rig.out.Events(), c.expected) << "muted " << c.muted << " music " << c.music;
    }
}

// A level change reaches the loop that plays now without restarting it; a stopped source is left alone.
TEST(SoundLevels, NewLevelsReachPlayingLoopsOnly) {
    Rig rig;
    rig.levels.PlayOnSource(3, rig.music, 0.8f, true);
    rig.levels.PlayOnSource(4, rig.effect, 1.0f, true);
    rig.levels.StopSource(4);
    rig.out.Clear();
    rig.levels.SetMusicVolume(0.5f);
    rig.levels.SetMuted(true);
    rig.levels.SetMuted(false);
    EXPECT_EQ(rig.out.Events(),
              (std::vector<std::string>{"volume 3 0.40", "volume 3 0.00", "volume 3 0.40"}));
    EXPECT_EQ(rig.out.Playing(3), "g2_sndBn1Music");
}
