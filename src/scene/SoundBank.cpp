/*
 * Serves clips by name and loads each file into the output on its first request. Index only
 * records paths, so it has to run before Get can find a name.
 */
#include "scene/SoundBank.h"

#include "platform/Log.h"

SoundBank::SoundBank(AudioOut& out) : out_(out) {}

void SoundBank::Index(const AssetFolder& folder) {
    // Indexing a name again replaces its entry, so the next Get loads the new file.
    for (const auto& [name, file] : folder.Sounds())
        entries_.insert_or_assign(name, Entry{file, false, -1});
}

Sound SoundBank::Get(std::string_view name) {
    const auto it = entries_.find(name);
    if (it == entries_.end()) {
        if (reported_.insert(std::string(name)).second) Log::Write("Sound not found: " + std::string(name));
        return {};
    }
    Entry& entry = it->second;
    if (!entry.loaded) {
        // Marked before the attempt, so a failed file is not tried or logged again.
        entry.loaded = true;
        std::string error;
        entry.id = out_.LoadClip(it->first, entry.file, error);
        if (entry.id < 0) Log::Write("Sound could not be loaded: " + it->first + " (" + error + ")");
    }
    if (entry.id < 0) return {};
    return Sound{entry.id, it->first};
}

std::vector<std::string> SoundBank::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_)
        names.push_back(name);
    return names;
}
