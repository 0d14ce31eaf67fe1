/*
 * Decides whether a list of draw items differs from the one stored before. Changed compares item
 * by item through Same and, on any difference, stores the whole new list through Copy. Text
 * contents are copied rather than pointed to, because a Text can be edited in place while its
 * address stays the same.
 */
#include "scene/DrawSnapshot.h"

#include "scene/Text.h"

namespace {
// The snapshot compares every field that changes how an item is painted. These mirrors stop the build
// when a field is added to a text or a draw item, until it is compared here too.
struct TextFieldsCompared : Component {
    std::string text;
    Color color;
    float fontSize;
    TextAlign alignment;
    bool alignTop;
    bool bold;
    TextFit fit;
};
// Only sizes are compared, so the mirror has to repeat the types and order of the fields for its
// padding to match as well.
static_assert(sizeof(TextFieldsCompared) == sizeof(Text), "a new Text field: compare it in DrawSnapshot");
struct DrawItemFieldsCompared {
    DrawItem::Kind kind;
    Transform2D transform;
    Vec2 size;
    Color color;
    Sprite sprite;
    const Text* text;
};
static_assert(sizeof(DrawItemFieldsCompared) == sizeof(DrawItem),
              "a new DrawItem field: compare it in DrawSnapshot");
}  // namespace

bool DrawSnapshot::Same(const ItemCopy& copy, const DrawItem& item) {
    if (copy.kind != item.kind || !(copy.size == item.size) || !(copy.color == item.color) ||
        !(copy.transform.position == item.transform.position) ||
        !(copy.transform.scale == item.transform.scale) || copy.transform.rotation != item.transform.rotation)
        return false;
    // Each kind compares only what it paints with: a solid box is settled by the shared fields
    // above, and a sprite left in such an item is ignored.
    if (item.kind == DrawItem::Kind::Sprite) return copy.sprite == item.sprite;
    if (item.kind == DrawItem::Kind::Text) {
        // Copy stores a default TextCopy for a text item without a Text, so two such items in a
        // row count as equal.
        if (item.text == nullptr) return copy.text == TextCopy{};
        const Text& t = *item.text;
        return copy.text.text == t.text && copy.text.fontSize == t.fontSize &&
               copy.text.alignment == t.alignment && copy.text.alignTop == t.alignTop &&
               copy.text.bold == t.bold && copy.text.fit == t.fit;
    }
    return true;
}

void DrawSnapshot::Copy(const DrawItem& item, ItemCopy& copy) {
    copy.kind = item.kind;
    copy.transform = item.transform;
    copy.size = item.size;
    copy.color = item.color;
    copy.sprite = item.sprite;
    if (item.kind == DrawItem::Kind::Text && item.text != nullptr) {
        const Text& t = *item.text;
        copy.text.text = t.text;  // keeps its buffer when the length allows
        copy.text.fontSize = t.fontSize;
        copy.text.alignment = t.alignment;
        copy.text.alignTop = t.alignTop;
        copy.text.bold = t.bold;
        copy.text.fit = t.fit;
    } else {
        // Slots are reused between lists. Without this reset, a slot that held a label would keep
        // its old words and never match a text item whose pointer is null.
        copy.text = TextCopy{};
    }
}

bool DrawSnapshot::Changed(const std::vector<DrawItem>& items) {
    // The size test comes first and stops the loop from running on unequal lists, which keeps
    // `items_[i]` in range.
    bool changed = !valid_ || items.size() != items_.size();
    for (std::size_t i = 0; !changed && i < items.size(); ++i)
        changed = !Same(items_[i], items[i]);
    if (!changed) return false;
    // Slots that remain after the resize keep their string buffers, so repainting a similar list
    // allocates little.
    items_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        Copy(items[i], items_[i]);
    valid_ = true;
    return true;
}
