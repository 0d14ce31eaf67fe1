#pragma once

class Node;
class SceneManager;

// The classic machine's scene ("GameClassic"), built in code in the child orders Game01Ctrl reads.
class GameClassicScene {
  public:
    static constexpr const char* NAME = "GameClassic";
    static void Register(SceneManager& manager);
    static void Build(SceneManager& manager, Node& root);
};
