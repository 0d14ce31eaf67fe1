#pragma once

#include <functional>
#include <string>
#include <vector>

// Every clip of the game's sound players, synthesised. Clip names are the player's set prefix and
// the clip field, with the list index for list fields: "g2_sndBn1Music", "g1_sndPrizes3",
// "g4_sndRolStop0". Sets: g1 classic, g2 Amazon, g3 Halloween (each the full Game01Audio list),
// g4 Turf (the Game04Audio list), menu (the main menu's player).
class SoundCatalog {
  public:
    struct Clip {
        std::string name;
        bool loop;  // meant for the looping channel: the clip loops seamlessly
        std::function<std::vector<float>()> make;
    };

    static std::vector<Clip> All();
    // Writes outDir/sounds/<name>.ogg (Ogg Vorbis) for every clip with `threads` workers; returns the
    // failures. A clip with a hand-made <name>.wav or <name>.ogg in overrideDir (when given) is copied from
    // there instead of synthesised.
    static int Write(const std::vector<Clip>& clips, const std::string& outDir,
                     const std::string& overrideDir, unsigned threads);

    static constexpr int kGame01Prizes = 4;
    static constexpr int kGame04Prizes = 21;
};
