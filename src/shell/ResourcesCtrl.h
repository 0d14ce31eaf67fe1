#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "scene/Sprite.h"

class SpriteStore;

// The pictures that change at run time (reel icons, spin strips, blinking cell backs, lottery balls and
// the bonus animations), loaded once at start-up into one holder per machine. Every loader is
// idempotent: a holder's Load checks `loaded`, a bonus loader checks whether its set exists.

struct Resources02Bonus01 {
    std::vector<Sprite> icons;
};
struct Resources02Bonus02 {
    std::vector<Sprite> icons1;
    std::vector<Sprite> icons2;
};
// The pumpkin/frog reveal set, shared in shape by the Amazon and Halloween holders.
struct Resources02Bonus03 {
    std::array<Sprite, 15> icons;
    std::array<Sprite, 37> bobble;
};
using Resources03Bonus03 = Resources02Bonus03;
struct Resources03Bonus01 {
    std::array<Sprite, 12> icons;
    std::array<Sprite, 13> win;
    std::array<Sprite, 12> lose;
};
struct Resources03Bonus02 {
    std::array<Sprite, 16> icons;
    std::array<Sprite, 9> bobble;
};
struct Resources02Bonus04 {
    Sprite none;  // never filled
};
using Resources03Bonus04 = Resources02Bonus04;
struct Resources02Bonus05 {
    std::vector<Sprite> dices;
};
using Resources03Bonus05 = Resources02Bonus05;
struct Resources02Bonus06 {
    std::array<std::array<Sprite, 6>, 10> numbers;
    std::vector<Sprite> spin, dude, club, triangle, table;
};
using Resources03Bonus06 = Resources02Bonus06;
struct Resources02Bonus07 {
    std::vector<Sprite> numbers;
    std::vector<Sprite> tiger;
};
struct Resources04Bonus01 {
    std::array<std::vector<Sprite>, 5> horses;
};
struct Resources04Bonus02 {
    std::array<std::vector<Sprite>, 5> horses;
    std::array<std::vector<Sprite>, 5> blow;
};

// Classic machine: no bonus sets (its six bonus loaders do nothing).
class ResourceGame1 {
  public:
    void Load(SpriteStore& store);
    void LoadBonus01(SpriteStore&) {}
    void LoadBonus02(SpriteStore&) {}
    void LoadBonus03(SpriteStore&) {}
    void LoadBonus04(SpriteStore&) {}
    void LoadBonus05(SpriteStore&) {}
    void LoadBonus06(SpriteStore&) {}

    std::array<Sprite, 6> icons;
    std::array<Sprite, 2> backsBlink;
    std::array<Sprite, 6> spins;
    std::array<Sprite, 6> spins2;

  private:
    bool loaded = false;
};

class ResourceGame2 {
  public:
    // "g2Icons" reversed (its last slice is icons[0]), "g2Spin", "bolas".
    void Load(SpriteStore& store);
    void LoadBonus01(SpriteStore& store);
    void LoadBonus02(SpriteStore& store);
    void LoadBonus03(SpriteStore& store);
    void LoadBonus04(SpriteStore& store);
    void LoadBonus05(SpriteStore& store);
    void LoadBonus06(SpriteStore& store);
    void LoadBonus07(SpriteStore& store);

    std::vector<Sprite> icons;
    std::vector<Sprite> backsBlink;  // stays empty
    std::vector<Sprite> spins;
    std::vector<Sprite> senaBall;
    std::unique_ptr<Resources02Bonus01> bonus01;
    std::unique_ptr<Resources02Bonus02> bonus02;
    std::unique_ptr<Resources02Bonus03> bonus03;
    std::unique_ptr<Resources02Bonus04> bonus04;
    std::unique_ptr<Resources02Bonus05> bonus05;
    std::unique_ptr<Resources02Bonus06> bonus06;
    std::unique_ptr<Resources02Bonus07> bonus07;

  private:
    bool loaded = false;
};

class ResourceGame3 {
  public:
    void Load(SpriteStore& store);
    void LoadBonus01(SpriteStore& store);
    void LoadBonus02(SpriteStore& store);
    void LoadBonus03(SpriteStore& store);
    void LoadBonus04(SpriteStore& store);
    void LoadBonus05(SpriteStore& store);
    void LoadBonus06(SpriteStore& store);

    std::array<Sprite, 10> icons;
    std::array<Sprite, 2> backsBlink;
    std::array<Sprite, 10> spins;
    std::unique_ptr<Resources03Bonus01> bonus01;
    std::unique_ptr<Resources03Bonus02> bonus02;
    std::unique_ptr<Resources03Bonus03> bonus03;
    std::unique_ptr<Resources03Bonus04> bonus04;
    std::unique_ptr<Resources03Bonus05> bonus05;
    std::unique_ptr<Resources03Bonus06> bonus06;

  private:
    bool loaded = false;
};

class ResourceGame4 {
  public:
    // "g4icons": icons[i][j] is slice i * 10 + j (a still and a loop per icon); "jtu_01".."jtu_05".
    void Load(SpriteStore& store);
    void LoadBonus01(SpriteStore& store);
    void LoadBonus02(SpriteStore& store);

    std::array<std::array<Sprite, 10>, 7> icons;
    std::array<Sprite, 5> spins;
    std::unique_ptr<Resources04Bonus01> bonus01;
    std::unique_ptr<Resources04Bonus02> bonus02;

  private:
    bool loaded = false;
};

// The four holders.
class ResourcesCtrl {
  public:
    // Creates four new holders and loads every set the tables and bonus screens read. Always 0.
    int32_t Load(SpriteStore& store);

    std::unique_ptr<ResourceGame1> game01;
    std::unique_ptr<ResourceGame2> game02;
    std::unique_ptr<ResourceGame3> game03;
    std::unique_ptr<ResourceGame4> game04;
};
