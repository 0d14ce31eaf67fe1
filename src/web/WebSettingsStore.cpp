/*
 * Keeps the settings in a map that is filled once from the browser's storage and written back
 * whole. The constructor reads the item through a JavaScript function that returns text and a
 * state; the state decides whether the map is filled or the trouble is recorded. Reads are
 * answered from the map alone. SetInt changes the map first and then calls Write, unless a
 * transaction is open, in which case Commit does it.
 */
#include "web/WebSettingsStore.h"

#include <emscripten.h>

#include <cstdlib>
#include <sstream>

#include "platform/Log.h"

// The browser side. Values cross as text, one "key\tvalue" per line; errors as the browser's words.
// clang-format off
EM_JS(char*, reelhouse_store_read, (const char* item, int* state), {
    // state: 0 read (maybe empty), 1 refused (text = reason), 2 damaged (copied aside; text = reason)
    var name = UTF8ToString(item);
    var lines = "";
    try {
        // Merely touching localStorage can throw when site data is blocked, so this stands inside
        // the try.
        var storage = window.localStorage;
        // A trial write finds a storage that can be read but not written, before the game relies
        // on it.
        var probe = name + ".probe";
        storage.setItem(probe, "1");
        storage.removeItem(probe);
        var text = storage.getItem(name);
        if (text !== null) {
            var values;
            try { values = JSON.parse(text); } catch (e) { values = null; }
            if (values === null || typeof values !== "object" || Array.isArray(values)) {
                // The copy comes before the removal: if it throws, the outer catch reports state 1
                // and the original item is still there.
                storage.setItem(name + ".damaged", text);
                storage.removeItem(name);
                setValue(state, 2, "i32");
                return allocateUTF8("not a set of values");
            }
            // Only whole numbers cross over. A key with a tab or a line break is dropped because
            // it would split wrongly in the "key\tvalue" lines.
            for (var key in values)
                if (Number.isInteger(values[key]) && key.indexOf("\t") < 0 && key.indexOf("\n") < 0)
                    lines += key + "\t" + values[key] + "\n";
        }
        setValue(state, 0, "i32");
        return allocateUTF8(lines);
    } catch (e) {
        setValue(state, 1, "i32");
        return allocateUTF8(String(e && e.name ? e.name + ": " + e.message : e));
    }
});

EM_JS(char*, reelhouse_store_write, (const char* item, const char* lines), {
    // Null when stored, else the browser's reason.
    var values = {};
    UTF8ToString(lines).split("\n").forEach(function(line) {
        var tab = line.indexOf("\t");
        // Splitting leaves an empty piece after the last line break; it has no tab, so the test
        // drops it, along with empty keys.
        if (tab > 0) values[line.substring(0, tab)] = parseInt(line.substring(tab + 1), 10);
    });
    try {
        window.localStorage.setItem(UTF8ToString(item), JSON.stringify(values));
        return 0;
    } catch (e) {
        return allocateUTF8(String(e && e.name ? e.name + ": " + e.message : e));
    }
});
// clang-format on

namespace {
// Takes ownership of a string that allocateUTF8 put on the heap and frees it; null becomes "",
// which Write reads as success.
std::string Take(char* text) {
    std::string out = text ? text : "";
    std::free(text);
    return out;
}
}  // namespace

WebSettingsStore::WebSettingsStore(std::string item) : item_(std::move(item)) {
    int state = 0;
    const std::string text = Take(reelhouse_store_read(item_.c_str(), &state));
    if (state == 1) {
        trouble_.kind = StoreTrouble::Kind::Unusable;
        trouble_.path = "localStorage:" + item_;
        trouble_.detail = text;
        Log::Write("Settings store: the browser refuses its storage (" + text + "); this visit is not kept");
        return;
    }
    // The map stays empty here, so the next write creates the item anew under its old name.
    if (state == 2) {
        trouble_.setAside = "localStorage:" + item_ + ".damaged";
        Log::Write("Settings store: " + text + "; kept aside as " + trouble_.setAside.string());
        return;
    }
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        values_[line.substr(0, tab)] = static_cast<int32_t>(std::strtol(line.c_str() + tab + 1, nullptr, 10));
    }
}

int32_t WebSettingsStore::GetInt(std::string_view key, int32_t fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool WebSettingsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// The new value is in the map even when the write fails, so GetInt returns it for the rest of the
// visit.
void WebSettingsStore::SetInt(std::string_view key, int32_t value) {
    values_.insert_or_assign(std::string(key), value);
    if (!inTransaction_) Write();
}

void WebSettingsStore::Begin() {
    inTransaction_ = true;
}

void WebSettingsStore::Commit() {
    inTransaction_ = false;
    Write();
}

void WebSettingsStore::Write() {
    if (!trouble_.Saves()) return;
    std::string lines;
    for (const auto& [key, value] : values_)
        lines += key + "\t" + std::to_string(value) + "\n";
    const std::string problem = Take(reelhouse_store_write(item_.c_str(), lines.c_str()));
    // Later failures are silent, but each Write still tries the storage again.
    if (problem.empty() || writeFailed_) return;
    writeFailed_ = true;  // one line, not one per hand
    Log::Write("Settings store write failed: " + problem);
}
