#pragma once

#include <cstdint>

class Node;
class SceneManager;

// The bonus screens a table scene can carry, one per screen class.
enum class BonusScreenId {
    G2B01,   // BonusG2B01Ctrl: Amazon boxes
    G2B02,   // BonusG2B02Ctrl: Amazon frogs (bonus 2)
    G2B03,   // BonusG2B03Ctrl: Amazon frogs (bonus 3)
    G2B04,   // BonusG2B04Ctrl: Amazon roulette
    G2B05,   // BonusG2B05Ctrl: Amazon dice
    G2B07,   // BonusG2B07Ctrl: Amazon tiger
    G3B01,   // BonusG3B01Ctrl: Halloween boxes
    G3B02,   // BonusG3B02Ctrl: Halloween cauldrons
    G3B03,   // BonusG3B03Ctrl: Halloween pumpkins
    G3B04,   // BonusG3B04Ctrl: Halloween roulette
    G3B05,   // BonusG3B05Ctrl: Halloween dice
    B06,     // Bonus06Ctrl: the pool table (no table registers it)
    G4B02,   // BonusG4B02Ctrl: Turf horse boxes
    G04B08,  // BonusG04B08: Turf horse race
};

// Design time of the bonus screens: builds screen `id` on `screen` (a child of a table's bonus
// holder, 1920 x 1080 over the table) in the child order its controller reads, with its component.
// The table scenes call it for each child of their holder, in the order of their hand-over rows.
//
// This is the one place where a screen's component is added; each family's builder then lays out
// the screen, with one signature: Build(controller, screen node, manager), followed for the box pick
// and the reveal by their look. The builders live in the *Scene files (BoxPickScene, RevealScene,
// RouletteScene, DiceScene, TigerScene, PoolScene, TurfBonusScenes).
class BonusScenes {
  public:
    static void Build(BonusScreenId id, Node& screen, SceneManager& manager);
};
