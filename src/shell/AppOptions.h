#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "scene/Key.h"

// The game's command line:
//   --scene NAME        first scene (default: the main menu when the game has one, else Gallery)
//   --lang en|pt|es     language for this run instead of the system's
//   --ads house|none|flaky  the house ads as shipped; every load failing; some loads and shows failing
//   --data-dir DIR      where the settings file lives
//   --config FILE       play the machine file FILE at its table, with its own wallet beside the file
//   --assets DIR        the asset folder (default: next to the program, then the build's folder)
//   --screenshot FILE   write a PNG of the last frame and quit (after --frames, default 60)
//   --frames N          run N frames and quit
//   --size WxH          window size in pixels (default 1280x720; 1920x1080 with --screenshot)
//   --fullscreen        start in fullscreen (F11 toggles)
//   --simulator         tables start in their hidden simulator mode
//   --verbose           mirror the log on stderr, with start-up and frame timings at the end
//   --seed N            for tests: the hands' random source starts from N (the same hands every run)
//   --help
//   --version           print the version and quit
// and two for reviewing screens, left out of --help:
//   --force-bonus N[,N...]  the first hands at a table enter bonus games N (1..9) in turn, each when
//                       the machine can (a hand whose bonus the machine cannot enter plays as ever)
//   --keys F:K,...      press key K at frame F of a --frames run (space, enter, 1..5, escape, left,
//                       right, m, f2, a, q, s)
struct AppOptions {
    std::string scene;
    int32_t language = -1;
    // How the house ads behave: "house", "none" or "flaky".
    std::string ads = "house";
    std::filesystem::path dataDir;
    std::filesystem::path config;
    std::filesystem::path assets;
    std::filesystem::path screenshot;
    int32_t frames = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool fullscreen = false;
    bool simulator = false;
    bool verbose = false;
    bool help = false;
    bool version = false;
    std::vector<int32_t> forceBonus;
    // The hands' random source starts from this seed (tests compare two builds hand by hand).
    std::optional<uint64_t> seed;
    // (frame, key) presses of a counted run, in the order given.
    std::vector<std::pair<int32_t, Key>> keys;

    // Reads the arguments after the program name; nothing, with `error` set, for a bad command line.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
    // The option list shown by --help and after a bad command line.
    static std::string Usage();
};
