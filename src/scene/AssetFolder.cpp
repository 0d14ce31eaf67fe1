/*
 * Indexes an asset directory by file name and reads the slice lists that cut a sheet into
 * rectangles. Scan fills both maps from the `sprites` and `sounds` subfolders but records paths
 * only; it does not open the slice files. ParseSlices works on a stream and needs no folder.
 */
#include "scene/AssetFolder.h"

#include <sstream>
#include <system_error>

#include "platform/Log.h"

namespace fs = std::filesystem;

AssetFolder AssetFolder::Scan(const fs::path& dir) {
    AssetFolder folder;
    folder.dir_ = dir;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        Log::Write("Asset folder not found: " + dir.string());
        return folder;
    }
    // A missing subfolder sets `ec` at construction, which skips the loop. Errors from the checks
    // inside do not end it, because increment(ec) overwrites `ec`.
    for (fs::directory_iterator it(dir / "sprites", ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& file = it->path();
        if (file.extension() != ".png" || !it->is_regular_file(ec)) continue;
        SpriteFiles files{file, {}};
        fs::path slices = file;
        slices.replace_extension(".slices");
        if (fs::is_regular_file(slices, ec)) files.slices = slices;
        folder.sprites_[file.stem().string()] = files;
    }
    for (fs::directory_iterator it(dir / "sounds", ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& file = it->path();
        const auto ext = file.extension();
        if ((ext != ".wav" && ext != ".ogg") || !it->is_regular_file(ec)) continue;
        // Directory order is unspecified, so `win.ogg` may come before or after `win.wav`.
        // try_emplace keeps the first one found, and a WAV that comes second replaces it.
        auto [pos, added] = folder.sounds_.try_emplace(file.stem().string(), file);
        if (!added && ext == ".wav") pos->second = file;
    }
    return folder;
}

std::vector<PixelRect> AssetFolder::ParseSlices(std::istream& in, std::vector<std::string>* problems) {
    std::vector<PixelRect> slices;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream fields(line);
        PixelRect r;
        std::string rest;
        // "0 0 32 32" passes; "0 0 32 32 5" is rejected because a fifth token can be read into
        // `rest`.
        if (!(fields >> r.x >> r.y >> r.w >> r.h) || (fields >> rest) || r.x < 0 || r.y < 0 || r.w <= 0 ||
            r.h <= 0) {
            if (problems)
                problems->push_back("line " + std::to_string(lineNumber) + ": not \"x y w h\": " + line);
            continue;
        }
        slices.push_back(r);
    }
    return slices;
}
