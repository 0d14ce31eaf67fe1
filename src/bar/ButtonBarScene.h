#pragma once

#include <string>

class ButtonsCtrl;
class Node;
class SceneManager;

// The button bar of a machine screen (design time), built in ButtonsCtrl's child order: the exit
// button (child 0, Escape), then the bar buttons with ids 0..4 (keys 1..5; Space and Enter too for the
// main button, id 4), each with its empty label as child 0. Used by the tables, the bonus screens'
// test rigs and previews alike.
class ButtonBarScene {
  public:
    // The bar as child "buttons" of `parent` at height `y`, with the machine's art: sprites `artPrefix`
    // ("g1".."g4") + "Exit", "Button" and "ButtonMain".
    static ButtonsCtrl& Build(SceneManager& manager, Node& parent, const std::string& artPrefix, float y);
};
