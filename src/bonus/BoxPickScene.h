#pragma once

#include "bonus/BonusSceneKit.h"

class BoxPickScreen;
class Node;
class SceneManager;

// Design time of the box pick screens: twelve boxes in two rows with their labels and click buttons,
// the cursor, the displays, in the child order BoxPickScreen::GetObjects reads, on the screen node that
// already carries the screen component.
class BoxPickScene {
  public:
    static void Build(BoxPickScreen& ctrl, Node& screen, SceneManager& manager,
                      const BonusSceneKit::Style& style);
};
