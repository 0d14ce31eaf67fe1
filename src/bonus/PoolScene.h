#pragma once

class Bonus06Ctrl;
class Node;
class SceneManager;

// Design time of the pool-table screen, in the child order Bonus06Ctrl::GetObjects reads, on the screen
// node that already carries `ctrl`.
class PoolScene {
  public:
    static void Build(Bonus06Ctrl& ctrl, Node& screen, SceneManager& manager);
};
