#pragma once

#include <string>
#include <vector>

#include "scene/DrawItem.h"
#include "scene/TextAlign.h"
#include "scene/TextFit.h"

// The last painted picture, as draw items with copies of their texts. The frame loop asks it whether a
// new list paints anything different; a still screen is then neither painted nor presented. It knows
// nothing of who changed what, so any change to any node, image or text shows, however it was made.
class DrawSnapshot {
  public:
    // True when `items` paint something other than the list last given (always true the first time);
    // `items` then becomes the snapshot.
    bool Changed(const std::vector<DrawItem>& items);
    // The next Changed answers true (the window was uncovered, resized, or its buffer is lost).
    void Invalidate() { valid_ = false; }

  private:
    struct TextCopy {
        std::string text;
        float fontSize = 0.0f;
        TextAlign alignment = TextAlign::Center;
        bool alignTop = false;
        bool bold = false;
        TextFit fit = TextFit::None;
        friend bool operator==(const TextCopy&, const TextCopy&) = default;
    };
    struct ItemCopy {
        DrawItem::Kind kind = DrawItem::Kind::Sprite;
        Transform2D transform;
        Vec2 size;
        Color color;
        Sprite sprite;
        TextCopy text;
    };
    static bool Same(const ItemCopy& copy, const DrawItem& item);
    static void Copy(const DrawItem& item, ItemCopy& copy);

    std::vector<ItemCopy> items_;
    bool valid_ = false;
};
