#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// Where the game looks for its asset folder, in order, and which one it takes: --assets, else
// $REELHOUSE_ASSETS, else "assets" next to the program, the installed folder (share/reelhouse beside
// bin/), the build tree's folder (build/<preset>/assets from build/<preset>/apps/reelhouse), and last the
// folder this build wrote. A candidate next to the program counts when it has a sprites or sounds folder.
struct AssetSearch {
    std::filesystem::path chosen;
    // Every place tried, in order; the chosen one is the last.
    std::vector<std::filesystem::path> looked;
    // How the chosen place was named: "--assets", "$REELHOUSE_ASSETS" or empty (searched for).
    std::string namedBy;

    // `option`: the --assets value (empty: none); `env`: $REELHOUSE_ASSETS (null or empty: none);
    // `exe`: the program's own path (empty when unknown); `built`: the folder this build wrote.
    static AssetSearch Find(const std::filesystem::path& option, const char* env,
                            const std::filesystem::path& exe, const std::filesystem::path& built);

    // What the player is told when the chosen folder lacks pictures (`sprites` == 0) or sounds
    // (`sounds` == 0): what is missing, the folder and whether it exists, and every place looked in, as
    // "English|Português|Español" with "\n" between lines; empty when nothing is missing.
    std::string Notice(std::size_t sprites, std::size_t sounds) const;
};
