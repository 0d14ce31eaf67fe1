#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "scene/AssetFolder.h"
#include "scene/AudioOut.h"
#include "scene/Sound.h"

// The game's sound clips by name, from the asset folder, loaded into the audio output on first request.
// A name the folder does not have (or a file that cannot be read) gives an empty clip and one log line
// ("Sound not found: NAME"), once per name.
class SoundBank {
  public:
    explicit SoundBank(AudioOut& out);

    // Makes the clips of `folder` available by name.
    void Index(const AssetFolder& folder);
    Sound Get(std::string_view name);
    // Every indexed name, sorted.
    std::vector<std::string> Names() const;
    bool Has(std::string_view name) const { return entries_.contains(name); }

  private:
    struct Entry {
        std::filesystem::path file;
        bool loaded = false;
        int32_t id = -1;
    };
    AudioOut& out_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::set<std::string, std::less<>> reported_;
};
