#pragma once

class Node;
class RouletteScreen;
class SceneManager;

// Design time of the roulette screens: the wheel, pointer, displays and offer dialog, in the child order
// RouletteScreen::GetObjects reads, on the screen node that already carries `ctrl` (its variant chooses
// the art and the displays).
class RouletteScene {
  public:
    static void Build(RouletteScreen& ctrl, Node& screen, SceneManager& manager);
};
