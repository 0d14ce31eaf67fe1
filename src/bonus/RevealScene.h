#pragma once

#include "bonus/BonusSceneKit.h"

#include <string>

class Node;
class RevealScreen;
class SceneManager;

// Design time of the reveal screens: five figures in a row, each with its bubble and its value group
// (bonus 2: the bonus mark and the value label; bonus 3: the value label), the displays, in the child
// order RevealScreen::GetObjects reads, on the screen node that already carries the screen component.
class RevealScene {
  public:
    struct Layout {
        int32_t bonus = 2;
        std::string back;   // background after the art prefix
        std::string title;  // "EN|PT|ES"
        // Designed height of the values in the figure's group; where ShowPrizes starts from.
        float valueY = 0.0f;
        bool labelsHolder = false;  // the Amazon screens' labels node
    };
    static void Build(RevealScreen& ctrl, Node& screen, SceneManager& manager,
                      const BonusSceneKit::Style& style, const Layout& look);
};
