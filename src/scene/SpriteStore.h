#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "scene/AssetFolder.h"
#include "scene/Sprite.h"
#include "scene/TextureSource.h"

// The game's sprites by name, from the asset folder. Pictures are loaded on first request and kept for
// the run (what a load costs is the texture source's affair: the game's reads only the file's header
// until the picture is first drawn). A name the folder does not have gives an empty sprite (or an empty
// sheet) and one log line
// ("Sprite not found: NAME"), once per name.
class SpriteStore {
  public:
    explicit SpriteStore(TextureSource& textures);

    // Makes the sprites of `folder` available by name (later folders add to and override earlier ones).
    void Index(const AssetFolder& folder);
    // The single sprite `name`; for a sheet, its first slice.
    Sprite One(std::string_view name);
    // Every slice of the sheet `name` in order; a single sprite gives itself as the only slice.
    std::vector<Sprite> Sheet(std::string_view name);
    // Every indexed name, sorted.
    std::vector<std::string> Names() const;
    bool Has(std::string_view name) const;
    // True when `name` has a slice index.
    bool IsSheet(std::string_view name) const;
    // Adds a sprite (or sheet, when `slices` is given) that exists only in memory: a `width` x `height`
    // picture. For tests of screens that need named sprites without files.
    void Define(std::string name, int32_t width, int32_t height, std::vector<PixelRect> slices = {});

  private:
    struct Entry {
        AssetFolder::SpriteFiles files;
        bool loaded = false;
        std::vector<Sprite> slices;
    };
    Entry* Find(std::string_view name);
    void Load(const std::string& name, Entry& entry);
    void Missing(std::string_view name);

    TextureSource& textures_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::set<std::string, std::less<>> reported_;
    int32_t nextDefined_ = 1 << 30;
};
