#pragma once

class BonusG04B08;
class BonusG4B02Ctrl;
class Node;
class SceneManager;

// Design time of the two Turf bonus screens, in the child orders their controllers read, on the screen
// node that already carries the controller.
class TurfBonusScenes {
  public:
    // Lane centres of the race (work-area y of horse 0; the others follow LANE_STEP lower each).
    static constexpr float LANE_TOP = 240.0f;
    static constexpr float LANE_STEP = 120.0f;
    // Where a horse's nose is when its centre crosses the finish (x 554).
    static constexpr float FINISH_LINE_X = 606.0f;

    // The race: course, tote board, horses, marker, finish post, flash, instructions.
    static void Build(BonusG04B08& race, Node& screen, SceneManager& manager);
    // The horse boxes: stable, title and five boxes with their value labels.
    static void Build(BonusG4B02Ctrl& boxes, Node& screen, SceneManager& manager);
};
