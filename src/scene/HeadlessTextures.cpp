/*
 * Hands out texture ids counting up from 0; a file whose size cannot be read uses up no id.
 */
#include "scene/HeadlessTextures.h"

#include "scene/PngSize.h"

std::optional<TextureSource::Texture> HeadlessTextures::Load(const std::filesystem::path& png,
                                                             std::string& error) {
    const auto size = ReadPngSize(png, error);
    if (!size) return std::nullopt;
    return Texture{next_++, size->w, size->h};
}
