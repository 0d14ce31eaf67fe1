#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The player's language, asked of the system each time (never stored): 0 English, 1 Portuguese,
// 2 Spanish. The system language is the first set of LC_ALL, LC_MESSAGES and LANG; the --lang option
// overrides it for the run.
class Language {
  public:
    // 1 for a Portuguese system language, 2 for Spanish, 0 for every other language.
    static int32_t GetLanguageId();
    // "," for Portuguese and Spanish, "." for English.
    static std::string GetDecimalChar();

    // The language id of a locale or language code ("pt_BR.UTF-8", "es", "fr_FR" -> 0).
    static int32_t FromCode(std::string_view code);
    // Forces the language for the run; -1 goes back to the system's.
    static void SetOverride(int32_t id);
    // The system's locale string as read from the environment ("" when none is set).
    static std::string SystemLocale();
};
