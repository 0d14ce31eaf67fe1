#pragma once

class Node;
class SceneManager;

// The Halloween machine's scene ("GameSinuca"), built in code in the child orders Game03Ctrl reads.
class GameSinucaScene {
  public:
    static constexpr const char* NAME = "GameSinuca";
    static void Register(SceneManager& manager);
    static void Build(SceneManager& manager, Node& root);
};
