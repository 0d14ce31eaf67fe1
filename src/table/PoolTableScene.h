#pragma once

class Node;
class SceneManager;

// The pool-table preview ("PoolTable"): bonus 6's screen on its own over a bar, played again and again
// on a machine of its own. No machine of ours leads into bonus 6, so this is where the screen is seen
// and tried (`--scene PoolTable`).
class PoolTableScene {
  public:
    static constexpr const char* NAME = "PoolTable";
    static void Register(SceneManager& manager);
    static void Build(SceneManager& manager, Node& root);
};
