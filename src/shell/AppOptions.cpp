/*
 * Turns the command line into one AppOptions record, or into a single error message when an option
 * is unknown or its value does not fit. Parse walks the arguments from left to right and fetches
 * values through a local lambda that moves the index on; the helpers in the unnamed namespace
 * check numbers, keys and lists and answer true or false, while Parse words the error. Rules that
 * join two options and defaults that depend on another option wait until the walk is over, so the
 * order of the options does not matter to them. A failed parse returns no record, so half-filled
 * fields do not get out.
 */
#include "shell/AppOptions.h"

#include <algorithm>
#include <charconv>

#include "text/Language.h"

namespace {
// Succeeds when the whole text is one number that fits Whole. from_chars takes neither a leading
// space nor a plus sign, and reports empty or too large input through ec. A minus sign passes for
// int32_t but not for an unsigned type, so callers with signed numbers check the range themselves.
template <class Whole>
bool ParseWhole(const std::string& text, Whole& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The end check refuses trailing text: in "12x" the digits parse, but ptr stops at the x.
    return ec == std::errc() && ptr == end;
}

bool ParseKey(const std::string& name, Key& key) {
    // Names match exactly, in lower case. "escape" and "esc" give the same key. A new key also
    // belongs in the error text for --keys in Parse.
    static const std::pair<const char*, Key> names[] = {
        {"space", Key::Space}, {"enter", Key::Enter}, {"1", Key::Digit1},    {"2", Key::Digit2},
        {"3", Key::Digit3},    {"4", Key::Digit4},    {"5", Key::Digit5},    {"escape", Key::Escape},
        {"esc", Key::Escape},  {"left", Key::Left},   {"right", Key::Right}, {"m", Key::M},
        {"f2", Key::F2},       {"a", Key::A},         {"q", Key::Q},         {"s", Key::S},
    };
    for (const auto& [text, value] : names) {
        if (name == text) {
            key = value;
            return true;
        }
    }
    return false;
}

// "30:space,400:1" -> (30, Space), (400, Digit1).
bool ParseKeys(const std::string& text, std::vector<std::pair<int32_t, Key>>& out) {
    // The <= lets the loop look once more after a final comma, where the item is empty and so
    // refused; empty text fails in the same way on the first pass.
    std::size_t start = 0;
    while (start <= text.size()) {
        // find returns npos when no comma is left; min turns that into the text's end, so the last
        // item needs no special case and the next start, size + 1, ends the loop.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        const std::size_t colon = item.find(':');
        int32_t frame = 0;
        Key key{};
        // The order matters: substr(0, colon) makes sense once a colon is known to exist. Frame
        // numbers below 1 are refused. For "400:1" the frame is 400 and the name "1" gives Digit1.
        if (colon == std::string::npos || !ParseWhole(item.substr(0, colon), frame) || frame <= 0 ||
            !ParseKey(item.substr(colon + 1), key))
            return false;
        // Items are added as they pass, so a later bad item leaves the earlier ones in the list;
        // Parse then drops the whole record.
        out.emplace_back(frame, key);
        start = comma + 1;
    }
    return !out.empty();
}

// "1,2,4" -> 1, 2, 4 (bonus games 1..9).
bool ParseBonusList(const std::string& text, std::vector<int32_t>& out) {
    // Same walk as in ParseKeys: for "1,2,4" start goes 0, 2, 4 and then 6, past the size of 5.
    // "1,,2" and "1," fail on their empty item.
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        int32_t bonus = 0;
        // The list keeps its order and its duplicates, so "3,3" gives two entries.
        if (!ParseWhole(text.substr(start, comma - start), bonus) || bonus < 1 || bonus > 9) return false;
        out.push_back(bonus);
        start = comma + 1;
    }
    return !out.empty();
}
}  // namespace

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The reference stays on the option's name after value() has moved i on, so the messages
        // below still name the option and not its value.
        const std::string& arg = args[i];
        // Takes the next argument as the option's value, whatever it looks like, and steps i over
        // it so that the loop does not read it as an option. With nothing left it sets the error
        // and the caller returns at once.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--scene") {
            if (!value(options.scene)) return std::nullopt;
        } else if (arg == "--lang") {
            if (!value(v)) return std::nullopt;
            // Checked before the lookup, so FromCode gets one of these three codes; without --lang
            // the language stays at -1.
            if (v != "en" && v != "pt" && v != "es") {
                error = "--lang takes en, pt or es, not " + v;
                return std::nullopt;
            }
            options.language = Language::FromCode(v);
        } else if (arg == "--ads") {
            if (!value(v)) return std::nullopt;
            if (v != "house" && v != "none" && v != "flaky") {
                error = "--ads takes house, none or flaky, not " + v;
                return std::nullopt;
            }
            options.ads = v;
        } else if (arg == "--data-dir" || arg == "--assets" || arg == "--screenshot" || arg == "--config") {
            if (!value(v)) return std::nullopt;
            // An empty path stands for "not given" in the checks after the loop and in
            // AssetSearch::Find, so an empty value is refused here instead of being silently
            // ignored.
            if (v.empty()) {
                error = arg + " needs a path";
                return std::nullopt;
            }
            (arg == "--data-dir" ? options.dataDir
             : arg == "--assets" ? options.assets
             : arg == "--config" ? options.config
                                 : options.screenshot) = v;
        } else if (arg == "--frames") {
            if (!value(v)) return std::nullopt;
            // Zero is refused because frames == 0 later means that no --frames was given.
            if (!ParseWhole(v, options.frames) || options.frames <= 0) {
                error = "--frames takes a positive number, not " + v;
                return std::nullopt;
            }
        } else if (arg == "--size") {
            if (!value(v)) return std::nullopt;
            // Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" fails because
            // "600x2" is not a whole number. The lower limit also keeps width from being 0, which
            // below means that no --size was given.
            const auto x = v.find('x');
            if (x == std::string::npos || !ParseWhole(v.substr(0, x), options.width) ||
                !ParseWhole(v.substr(x + 1), options.height) || options.width < 64 || options.height < 64 ||
                options.width > 16384 || options.height > 16384) {
                error = "--size takes WIDTHxHEIGHT (64..16384), not " + v;
                return std::nullopt;
            }
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--simulator") {
            options.simulator = true;
        } else if (arg == "--force-bonus") {
            if (!value(v)) return std::nullopt;
            // The list is appended to, so a repeated --force-bonus adds its games after the
            // earlier ones; --keys works the same way. Options with a single value keep the last
            // one given.
            if (!ParseBonusList(v, options.forceBonus)) {
                error = "--force-bonus takes bonus games 1..9 (N or N,N,...), not " + v;
                return std::nullopt;
            }
        } else if (arg == "--keys") {
            if (!value(v)) return std::nullopt;
            if (!ParseKeys(v, options.keys)) {
                error =
                    "--keys takes FRAME:KEY,... (keys: space, enter, 1..5, escape, left, right, m, f2, a, q, "
                    "s), not " +
                    v;
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            if (!value(v)) return std::nullopt;
            // ParseWhole needs an existing number to write to. Having a value is what marks the
            // seed as given, so --seed 0 differs from no --seed.
            options.seed.emplace();
            if (!ParseWhole(v, *options.seed)) {
                error = "--seed takes a whole number 0..18446744073709551615, not " + v;
                return std::nullopt;
            }
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            // Sets a flag and goes on, so a bad option later in the line still makes the parse
            // fail.
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    // Runs after the loop so that the clash is found whichever of the two options comes first.
    if (!options.config.empty() && !options.dataDir.empty()) {
        error = "--config keeps the test machine's wallet beside its file: leave out --data-dir";
        return std::nullopt;
    }
    // An explicit --frames wins: --screenshot with --frames 5 stays at 5 frames.
    if (!options.screenshot.empty() && options.frames == 0) options.frames = 60;
    // Width and height are set as a pair, by --size or here, so testing the width is enough.
    if (options.width == 0) {
        const bool full = !options.screenshot.empty();
        options.width = full ? 1920 : 1280;
        options.height = full ? 1080 : 720;
    }
    return options;
}

// The defaults quoted in this text are written out by hand; a change to the frame count, the
// window sizes or the accepted values in Parse has to be made here too.
std::string AppOptions::Usage() {
    return "Usage: reelhouse [options]\n"
           "  --scene NAME        first scene (Gallery shows every sprite and sound)\n"
           "  --lang en|pt|es     language for this run instead of the system's\n"
           "  --ads MODE          house ads: house (default), none (every load fails), flaky (some fail)\n"
           "  --data-dir DIR      folder of the settings file\n"
           "  --config FILE       play a tuned machine file (reelhouse-sim --dump-config) at its table, "
           "with\n"
           "                      its own wallet and store in FILE.test-machine beside it\n"
           "  --assets DIR        asset folder (sprites/, sounds/)\n"
           "  --screenshot FILE   write a PNG of the last frame and quit\n"
           "  --frames N          run N frames and quit (default 60 with --screenshot)\n"
           "  --size WxH          window size in pixels (default 1280x720, 1920x1080 with --screenshot)\n"
           "  --fullscreen        start in fullscreen (F11 toggles)\n"
           "  --simulator         tables start in their simulator mode (plays millions of hands, prints the "
           "return)\n"
           "  --verbose           log on stderr, with start-up and frame timings\n"
           "  --seed N            for testing only: the hands' random source starts from N, so every\n"
           "                      run plays the same hands (never for play)\n"
           "  --version           print the version and quit\n";
}
