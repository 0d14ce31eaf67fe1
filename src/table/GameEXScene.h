#pragma once

class SceneManager;

// The Amazon machine's scene ("GameEX", Game02Ctrl) and the same screen bound to the Halloween machine
// ("GameEX_n", Game02Ctrl_n), built in code in the child orders the controllers read.
class GameEXScene {
  public:
    static constexpr const char* NAME = "GameEX";
    static constexpr const char* NAME_HALLOWEEN = "GameEX_n";
    static void Register(SceneManager& manager);
};
