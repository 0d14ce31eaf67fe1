#pragma once

#include <cstdint>
#include <string>

#include "scene/Color.h"
#include "scene/Sprite.h"
#include "scene/Vec2.h"

class ButtonsCtrl;
class Node;
class SceneManager;
class Text;

// The pieces every machine scene is built from (design time): pictures, labels, the five-button bar
// and the panels the table controller and the ad breaks expect. Texts given as "EN|PT|ES" are cut to
// the player's language when the scene is built.
class TableSceneKit {
  public:
    // Sprite names of a machine's screen art: prefix "g1".."g4" + Back, Button, ButtonMain, Exit, ...
    explicit TableSceneKit(SceneManager& manager, std::string artPrefix);

    Sprite Art(const std::string& suffix) const;
    Sprite SpriteNamed(const std::string& name) const;

    // A node with an image stretched over `size`; an empty sprite with `solid` paints a plain box.
    static Node& Picture(Node& parent, const std::string& name, Vec2 at, Vec2 size, Sprite sprite,
                         Color color = {}, bool solid = false);
    // A node with a text label; `text` is translated.
    static Text& Label(Node& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
                       float fontSize, Color color = {});
    // The button bar in ButtonsCtrl's child order (exit, then ids 0..4), keys 1..5 and Space/Enter for
    // the main button, Escape for the exit.
    ButtonsCtrl& ButtonBar(Node& parent, float y) const;
    // A display panel: the art panel under `panels`, its caption (top line) under `captions` and its
    // value text (returned) under `texts`, so that `texts` holds nothing but the display texts.
    Text& DisplayPanel(Node& panels, Node& texts, Node& captions, const std::string& name, Vec2 at, Vec2 size,
                       const std::string& caption) const;
    // The interstitial countdown panel (inactive; child 3 is the countdown text).
    static Node& InterstitialPanel(Node& parent);
    // The hidden simulator screen (inactive; child 0's child 0 is the output text).
    static Node& SimulatorScreen(Node& parent);

  private:
    SceneManager& manager_;
    std::string prefix_;
};
