#pragma once

class Node;
class SceneManager;

// The Turf machine's scene ("GameTurfe"), built in code in the child orders Game04Ctrl reads.
class GameTurfeScene {
  public:
    static constexpr const char* NAME = "GameTurfe";
    static void Register(SceneManager& manager);
    static void Build(SceneManager& manager, Node& root);
};
