#pragma once

class DiceScreen;
class Node;
class SceneManager;

// Design time of the dice screens: the five dice, displays and offer dialog, in the child order
// DiceScreen::GetObjects reads, on the screen node that already carries `ctrl` (its variant chooses the
// art and the displays).
class DiceScene {
  public:
    static void Build(DiceScreen& ctrl, Node& screen, SceneManager& manager);
};
