#pragma once

#include <string>

#include "scene/Color.h"

class Node;
class SceneManager;

// The look the bonus screens of one machine share at design time: the art prefix ("g2" Amazon, "g3"
// Halloween) of their generated pictures, and the colours of their titles, captions and values.
struct BonusSceneStyle {
    std::string prefix;
    Color title;
    Color caption;
    Color value;
    Color figureValue;

    static BonusSceneStyle Amazon();
    static BonusSceneStyle Halloween();

    // The parts every bonus screen of the machine starts with: the background picture `back` over the
    // whole work area, a title (`heading`, "EN|PT|ES") and three display panels with captions. Returns
    // the display holder, whose children 0, 1, 2 are the credit, prize and bonus labels.
    Node& Frame(Node& screen, SceneManager& manager, const std::string& back,
                const std::string& heading) const;
};
