#pragma once

#include <string>

#include "scene/Color.h"
#include "scene/Vec2.h"

class Node;
class SceneManager;
class Text;

// The pieces the bonus screens are built from (design time): the machine's backdrop over the whole
// work area above the bar, a title, and display panels whose value texts go under a holder of their
// own so that the holder's children are nothing but the texts a screen reads by index. `art` is the
// machine's sprite prefix ("g2", "g3"); texts given as "EN|PT|ES" are cut to the player's language.
class BonusSceneKit {
  public:
    // The look the bonus screens of one machine share: the art prefix of their pictures and the
    // colours of titles, captions, values and the values shown on figures.
    struct Style {
        std::string prefix;
        Color title;
        Color caption;
        Color value;
        Color figureValue;

        // "g2" Amazon, "g3" Halloween; any other prefix gets the Amazon colours.
        static Style For(const std::string& art);
    };

    // Text colours of a machine: captions and values.
    static Color CaptionColor(const std::string& art) { return Style::For(art).caption; }
    static Color ValueColor(const std::string& art) { return Style::For(art).value; }

    // The backdrop: the machine's screen art, veiled so the bonus stands out from the table.
    static void Backdrop(Node& screen, SceneManager& manager, const std::string& art);
    // A translated label.
    static Text& Label(Node& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
                       float fontSize, Color color = {});
    // A display: the panel art under `panels`, its caption under `panels` too, the value text
    // (returned, empty) under `texts`.
    static Text& DisplayPanel(Node& panels, Node& texts, SceneManager& manager, const std::string& art,
                              const std::string& name, Vec2 at, Vec2 size, const std::string& caption);
    // The start of the pick screens: the picture `style.prefix` + `back` over the whole work area, a
    // title (`heading`) and three displays in a row. Returns the display holder, whose children 0, 1, 2
    // are the credit, prize and bonus labels.
    static Node& Frame(Node& screen, SceneManager& manager, const Style& style, const std::string& back,
                       const std::string& heading);
};
