#include "shell/AppOptions.h"

#include <charconv>

#include "shell/Language.h"

namespace {
bool ParseInt(const std::string& text, int32_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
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
        } else if (arg == "--data-dir" || arg == "--assets" || arg == "--screenshot") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) {
                error = arg + " needs a path";
                return std::nullopt;
            }
            (arg == "--data-dir" ? options.dataDir
             : arg == "--assets" ? options.assets
                                 : options.screenshot) = v;
        } else if (arg == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, options.frames) || options.frames <= 0) {
                error = "--frames takes a positive number, not " + v;
                return std::nullopt;
            }
        } else if (arg == "--size") {
            if (!value(v)) return std::nullopt;
            const auto x = v.find('x');
            if (x == std::string::npos || !ParseInt(v.substr(0, x), options.width) ||
                !ParseInt(v.substr(x + 1), options.height) || options.width < 64 || options.height < 64 ||
                options.width > 16384 || options.height > 16384) {
                error = "--size takes WIDTHxHEIGHT (64..16384), not " + v;
                return std::nullopt;
            }
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--simulator") {
            options.simulator = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    if (!options.screenshot.empty() && options.frames == 0) options.frames = 60;
    if (options.width == 0) {
        const bool full = !options.screenshot.empty();
        options.width = full ? 1920 : 1280;
        options.height = full ? 1080 : 720;
    }
    return options;
}

std::string AppOptions::Usage() {
    return "Usage: reelhouse [options]\n"
           "  --scene NAME        first scene (Gallery shows every sprite and sound)\n"
           "  --lang en|pt|es     language for this run instead of the system's\n"
           "  --ads MODE          house ads: house (default), none (every load fails), flaky (some fail)\n"
           "  --data-dir DIR      folder of the settings file\n"
           "  --assets DIR        asset folder (sprites/, sounds/)\n"
           "  --screenshot FILE   write a PNG of the last frame and quit\n"
           "  --frames N          run N frames and quit (default 60 with --screenshot)\n"
           "  --size WxH          window size in pixels (default 1280x720, 1920x1080 with --screenshot)\n"
           "  --fullscreen        start in fullscreen (F11 toggles)\n"
           "  --simulator         tables start in their simulator mode (plays millions of hands, prints the "
           "return)\n"
           "  --verbose           log on stderr, with start-up and frame timings\n";
}
