#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "scene/Component.h"

class Text;

// Cuts a three-language text ("English|Português|Español") down to one language. As a component on a
// node with a text label, it translates that label once, when its screen starts.
class TextLang : public Component {
  public:
    // The part of `str` for language `id`: the wanted part when the text has it; otherwise the first
    // part, or the whole text when it has no "|" or begins with one. Empty parts are returned as such.
    static std::string TranslateText(std::string_view str, int32_t id);
    // TranslateText(str, Language::GetLanguageId()).
    static std::string TranslateText(std::string_view str);
    // Replaces the label's text by its part for `id`.
    static void TranslateText(Text& label, int32_t id);

    // Takes the text label of its own node and translates it to the current language. A node without
    // a label is logged and left alone.
    void Refresh();
    // Refresh, once.
    void Start() override { Refresh(); }

  private:
    Text* text = nullptr;
};
