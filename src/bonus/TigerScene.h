#pragma once

class BonusG2B07Ctrl;
class Node;
class SceneManager;

// Design time of the tiger screen: displays, the track with its three digit places and the tiger, in the
// child order BonusG2B07Ctrl::GetObjects reads, on the screen node that already carries `ctrl`.
class TigerScene {
  public:
    static void Build(BonusG2B07Ctrl& ctrl, Node& screen, SceneManager& manager);
};
