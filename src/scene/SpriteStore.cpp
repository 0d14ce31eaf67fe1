/*
 * Keeps a table of sprites by name and loads a picture when One or Sheet first asks for it. Both
 * go through Find, which calls Load once per entry; Load asks the texture source for the picture
 * and cuts it into slices. Index and Define fill the table, Define with entries that need no file.
 */
#include "scene/SpriteStore.h"

#include <algorithm>

#include <fstream>

#include "platform/Log.h"

SpriteStore::SpriteStore(TextureSource& textures) : textures_(textures) {}

void SpriteStore::Index(const AssetFolder& folder) {
    for (const auto& [name, files] : folder.Sprites()) {
        Entry entry;
        entry.files = files;
        // Replacing the whole entry also resets its loaded flag, so an overriding folder's picture
        // is read on the next request.
        entries_.insert_or_assign(name, std::move(entry));
    }
}

SpriteStore::Entry* SpriteStore::Find(std::string_view name) {
    const auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    // The map's own key is passed on, not the caller's view, because the sprites keep a view of
    // the name they are given.
    if (!it->second.loaded) Load(it->first, it->second);
    return &it->second;
}

void SpriteStore::Load(const std::string& name, Entry& entry) {
    // Set before anything can fail: a broken picture leaves an entry with no slices, and later
    // requests return empty without another attempt or log line.
    entry.loaded = true;
    std::string error;
    const auto texture = textures_.Load(entry.files.png, error);
    if (!texture) {
        Log::Write("Sprite could not be loaded: " + name + " (" + error + ")");
        return;
    }
    const std::string_view stableName = name;
    if (entry.files.slices.empty()) {
        entry.slices.push_back(Sprite{texture->id, {0, 0, texture->width, texture->height}, stableName, 0});
        return;
    }
    std::ifstream in(entry.files.slices);
    std::vector<std::string> problems;
    const auto rects = AssetFolder::ParseSlices(in, &problems);
    for (const auto& problem : problems)
        Log::Write("Sprite sheet " + name + ": " + problem);
    // A rectangle must end inside the picture: with width 100, x 90 and w 20 the test is 90 > 80,
    // so it is left out.
    for (const auto& r : rects) {
        // Compared without adding: x + w of a damaged index can pass the int range.
        if (r.x > texture->width - r.w || r.y > texture->height - r.h) {
            Log::Write("Sprite sheet " + name + ": slice " + std::to_string(entry.slices.size()) +
                       " lies outside the picture");
            continue;
        }
        // Numbers count the slices kept so far. If the second of three rectangles is rejected, the
        // third becomes slice 1.
        entry.slices.push_back(Sprite{texture->id, r, stableName, static_cast<int32_t>(entry.slices.size())});
    }
}

void SpriteStore::Missing(std::string_view name) {
    if (reported_.insert(std::string(name)).second) Log::Write("Sprite not found: " + std::string(name));
}

Sprite SpriteStore::One(std::string_view name) {
    Entry* entry = Find(name);
    if (!entry) {
        Missing(name);
        return {};
    }
    return entry->slices.empty() ? Sprite{} : entry->slices.front();
}

std::vector<Sprite> SpriteStore::Sheet(std::string_view name) {
    Entry* entry = Find(name);
    if (!entry) {
        Missing(name);
        return {};
    }
    return entry->slices;
}

std::vector<std::string> SpriteStore::Names() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& [name, entry] : entries_)
        names.push_back(name);
    return names;
}

bool SpriteStore::Has(std::string_view name) const {
    return entries_.contains(name);
}

bool SpriteStore::IsSheet(std::string_view name) const {
    const auto it = entries_.find(name);
    // The index file answers before loading; the slice count covers sheets made by Define, which
    // have no file.
    return it != entries_.end() && (!it->second.files.slices.empty() || it->second.slices.size() > 1);
}

void SpriteStore::Define(std::string name, int32_t width, int32_t height, std::vector<PixelRect> slices) {
    auto [it, added] = entries_.insert_or_assign(std::move(name), Entry{});
    Entry& entry = it->second;
    // Keeps Find from asking the texture source for a file that does not exist.
    entry.loaded = true;
    const int32_t texture = nextDefined_++;
    if (slices.empty()) slices.push_back({0, 0, width, height});
    for (const auto& r : slices)
        entry.slices.push_back(Sprite{texture, r, it->first, static_cast<int32_t>(entry.slices.size())});
}
