#pragma once

#include <string>

#include "scene/Color.h"
#include "scene/Component.h"
#include "scene/TextAlign.h"
#include "scene/TextFit.h"

// A text label drawn in its node's rectangle: UTF-8 text ("\n" breaks lines), colour, font size in
// work-area units (line height at scale 1) and horizontal alignment; centred vertically unless
// `alignTop` pins its first line to the top of the rectangle (growing texts such as a report). `fit`
// keeps a text that may be too long for its rectangle (a translation, an address) inside it.
class Text : public Component {
  public:
    Text() = default;
    explicit Text(std::string t, float size = 36.0f, Color c = {})
        : text(std::move(t)), color(c), fontSize(size) {}

    std::string text;
    Color color;
    float fontSize = 36.0f;
    TextAlign alignment = TextAlign::Center;
    bool alignTop = false;
    bool bold = true;
    TextFit fit = TextFit::None;
};
