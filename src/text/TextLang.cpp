/*
 * Picks one part of a bar-separated text by counting bars up to the language id, for plain strings
 * and, through Refresh, for the label on the component's own node.
 */
#include "text/TextLang.h"

#include "platform/Log.h"
#include "scene/Node.h"
#include "scene/Text.h"
#include "text/Language.h"

std::string TextLang::TranslateText(std::string_view str, int32_t id) {
    const std::size_t firstBar = str.find('|');
    std::size_t start = 0;
    int32_t i = 0;
    // With "A|B" and id 2, part 0 and part 1 are passed, no bar is left, and the fallback returns
    // "A".
    for (;;) {
        const std::size_t bar = str.find('|', start);
        if (i == id) return std::string(str.substr(start, bar == std::string_view::npos ? bar : bar - start));
        ++i;
        if (bar == std::string_view::npos || i > id) break;
        start = bar + 1;
    }
    if (firstBar != std::string_view::npos && firstBar > 0) return std::string(str.substr(0, firstBar));
    return std::string(str);
}

std::string TextLang::TranslateText(std::string_view str) {
    return TranslateText(str, Language::GetLanguageId());
}

void TextLang::TranslateText(Text& label, int32_t id) {
    // This overwrites the source text: the other languages are gone, and a later call with another
    // id changes nothing.
    label.text = TranslateText(label.text, id);
}

void TextLang::Refresh() {
    text = GetComponent<Text>();
    if (!text) {
        // A layout slip must not take the screen down: the label simply stays untranslated.
        Log::Write("TextLang: node " + GetNode().Name() + " has no text label");
        return;
    }
    TranslateText(*text, Language::GetLanguageId());
}
