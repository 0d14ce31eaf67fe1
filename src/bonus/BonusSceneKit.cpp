/*
 * Assembles the parts that bonus screens share as scene nodes: full-size pictures, translated
 * labels and display panels. Frame is the widest entry point; it places the picture and title,
 * then calls DisplayPanel three times with separate holders for art and values. Nothing is kept
 * between calls, so what a caller needs later must come from the returned references.
 */
#include "bonus/BonusSceneKit.h"

#include "scene/Image.h"
#include "scene/Layout.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/SpriteStore.h"
#include "scene/Text.h"
#include "text/TextLang.h"
#include "theme/Palette.h"

BonusSceneKit::Style BonusSceneKit::Style::For(const std::string& art) {
    namespace h = palette::halloween;
    namespace a = palette::amazon;
    // Only the exact prefix "g3" selects the Halloween colours. The prefix is stored as given, so
    // "g4" would get Amazon colours but still look for pictures whose names start with "g4".
    if (art == "g3") return {art, h::bonusTitle, h::bonusCaption, h::bonusValue, h::figureValue};
    return {art, a::bonusTitle, a::bonusCaption, a::bonusValue, a::figureValue};
}

void BonusSceneKit::Backdrop(Node& screen, SceneManager& manager, const std::string& art) {
    layout::Picture(screen, "backdrop", {}, {1920, 1080}, manager.Sprites().One(art + "Back"));
    layout::Solid(screen, "veil", {}, {1920, 1080}, palette::bonus::veil);
}

Text& BonusSceneKit::Label(Node& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
                           float fontSize, Color color) {
    return layout::Label(parent, name, at, size, TextLang::TranslateText(text), fontSize, color);
}

// The same `at` positions the panel under one parent and the value under another, so both parents
// need the same origin for the value to land on its panel.
Text& BonusSceneKit::DisplayPanel(Node& panels, Node& texts, SceneManager& manager, const std::string& art,
                                  const std::string& name, Vec2 at, Vec2 size, const std::string& caption) {
    layout::Picture(panels, name + "Panel", at, size, manager.Sprites().One(art + "Panel"));
    const layout::PanelLines lines = layout::DisplayPanelLines(at, size);
    Label(panels, name + "Caption", lines.captionAt, lines.captionSize, caption, lines.captionFont,
          CaptionColor(art));
    return layout::Label(texts, name, lines.valueAt, lines.valueSize, "", lines.valueFont, ValueColor(art));
}

Node& BonusSceneKit::Frame(Node& screen, SceneManager& manager, const Style& style, const std::string& back,
                           const std::string& heading) {
    Node& picture =
        layout::Picture(screen, "back", {}, {1920.0f, 1080.0f}, manager.Sprites().One(style.prefix + back));
    // Decoration never catches a click meant for a box or figure.
    picture.GetComponent<Image>()->raycastTarget = false;
    Label(screen, "title", {0.0f, 484.0f}, {1500.0f, 80.0f}, heading, 60.0f, style.title);
    Node& panels = screen.AddChild("displayPanels");
    Node& display = screen.AddChild("displayHolder");
    const char* const captions[3] = {"CREDIT|CRÉDITO|CRÉDITO", "PRIZE|PRÊMIO|PREMIO", "BONUS|BÔNUS|BONO"};
    const char* const names[3] = {"txtCredit", "txtPrize", "txtBonus"};
    for (int k = 0; k < 3; ++k) {
        // The x positions come out as -560, 0 and 560; with panels 420 wide that leaves 140
        // between neighbours.
        Text& value =
            DisplayPanel(panels, display, manager, style.prefix, names[k],
                         {-560.0f + 560.0f * static_cast<float>(k), 380.0f}, {420.0f, 110.0f}, captions[k]);
        // DisplayPanel coloured the value from the prefix alone; this puts back the caller's own
        // style if its colours differ.
        value.color = style.value;
    }
    // The holder mixes panel pictures with caption labels, so a child without an Image has to be
    // skipped.
    for (int k = 0; k < panels.ChildCount(); ++k)
        if (Image* image = panels.Child(k).GetComponent<Image>()) image->raycastTarget = false;
    return display;
}
