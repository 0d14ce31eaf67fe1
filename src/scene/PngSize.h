#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "scene/PixelRect.h"

// The width and height of a PNG file from its header alone (nothing is decoded); nothing, with `error`
// set, when the file cannot be read or is not a PNG.
std::optional<PixelRect> ReadPngSize(const std::filesystem::path& png, std::string& error);
