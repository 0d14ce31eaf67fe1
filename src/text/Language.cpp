/*
 * An override held in one atomic decides the language while it is 0 or more; below that, the
 * environment's locale is read and parsed afresh on each call.
 */
#include "text/Language.h"

#include <atomic>
#include <cctype>
#include <cstdlib>

namespace {
std::atomic<int32_t> g_override{-1};
}

std::string Language::SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

// Compares only the lowercased part before the first separator, so "PT-br" gives "pt" and 1; an
// empty code gives 0.
int32_t Language::FromCode(std::string_view code) {
    std::string lang;
    for (char c : code) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lang == "pt" || lang == "por") return 1;
    if (lang == "es" || lang == "spa") return 2;
    return 0;
}

int32_t Language::GetLanguageId() {
    const int32_t forced = g_override.load();
    if (forced >= 0) return forced;
    return FromCode(SystemLocale());
}

std::string Language::GetDecimalChar() {
    const int32_t id = GetLanguageId();
    return id == 1 || id == 2 ? "," : ".";
}

void Language::SetOverride(int32_t id) {
    // An id outside 0..2 clears the override.
    g_override.store(id < 0 || id > 2 ? -1 : id);
}
