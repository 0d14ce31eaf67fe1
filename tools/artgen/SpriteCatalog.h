#pragma once

#include <string>
#include <vector>

#include "SpriteJob.h"

// Every sprite and sheet the game asks for, as a list of jobs, and the writer that paints them into
// the asset folder (sprites/<name>.png, plus <name>.slices for sheets).
class SpriteCatalog {
  public:
    // The complete catalogue, in a fixed order.
    static std::vector<SpriteJob> All();

    // Paints the jobs into outDir/sprites with `threads` workers. A name that has a hand-made
    // <name>.png in overrideDir (when given) is copied from there instead of painted, together with its
    // .slices file if it has one. Returns the number of files that could not be written (0 = success).
    static int Write(const std::vector<SpriteJob>& jobs, const std::string& outDir,
                     const std::string& overrideDir, unsigned threads);

    // Paints one job and writes it; false when a file could not be written.
    static bool WriteOne(const SpriteJob& job, const std::string& spriteDir);
};
