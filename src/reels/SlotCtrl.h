#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "reels/SlotCtrlConfig.h"
#include "scene/Component.h"

class IconCtrl;
class Image;
class Node;
class Text;

// Told when a reel stops, with the reel index 0..4 (always in that order, reel 4 last).
using RolStopCallback = std::function<void(int32_t)>;

// The reel window of one machine: 5 reels by 3 cells, the spin images that hide a turning reel, a bet
// marker and a line drawing per pay line, and the blinking of winning lines and cells. It holds no
// game logic: the table says what to show and when to spin, and hears back when each reel stops.
//
// Layout read by Init: this node's children 0..4 are the reels (left to right), each with its 3
// cells (top to bottom) carrying an IconCtrl; child r of `spinsObj` is reel r's spin image; children i
// of `betIconsObj` / `linesObj` are line i's marker / drawing; a marker's child 0 may be its number text.
class SlotCtrl : public Component {
  public:
    static constexpr int32_t REELS = 5;
    static constexpr int32_t ROWS = 3;
    // Seconds between animation steps of a spin (a step needs more than this).
    static constexpr float STEP_TIME = 0.03f;
    using Grid = std::array<std::array<uint8_t, 3>, 5>;

    // Binds the nodes and the cells and hides every spin image, marker and line; called once by the
    // table at start-up with the machine's line count (markers and drawings it has at least as many of).
    void Init(const SlotCtrlConfig& conf, int32_t lineCount);
    // Puts icon slot[r][w] into cell [r, w], resting frame.
    void SetIcons(const Grid& slot);
    // Frame `frame` on every cell whose bit (reel + 5 * row) is set.
    void UpdateIconStateMask(uint32_t iconMask, int32_t frame);
    void ClearIconsState();
    // Starts a spin that ends on `slot`; the final icons sit under the spin images from the start.
    void Spin(const Grid& slot, RolStopCallback onStop);
    bool IsSpinning() const { return spinFrame >= 0; }
    // The pictures of the configuration: icons, their animation frames, the spin strips, the blinking
    // backgrounds.
    void CollectTextures(std::vector<int32_t>& out) const override;
    // The player wants the reels to stop early: the rest stop one on every second step.
    void FastStop() { fastStop = true; }
    bool IsFastStop() const { return fastStop; }
    void SetLineMask(uint32_t bet, uint32_t lineMask, float lineTime);
    // Markers for lines 0..count-1; with a non-zero time their drawings too, for that many seconds.
    void SetLineCount(uint32_t count, float lineTime);
    // Marker i shown iff bit i of `bet`, drawing i iff bit i of `lineMask`.
    void UpdateLineMask(uint32_t bet, uint32_t lineMask);
    // One phase of the winning-line blinking.
    void AnimeLinePrize(uint32_t bet, uint32_t lineMask, bool prizeOn);
    // Starts blinking lines `lineMask` every `lineTime` seconds and animating cells `iconMask` one
    // frame every `iconTime` seconds.
    void AnimatePrize(uint32_t lineMask, uint32_t iconMask, float lineTime, float iconTime);
    void AnimePrizeStop();
    // Clears what the animation shows but leaves it running (its next period lights it again).
    void ClearLinePrize();

    void Update(float dt) override;

    // Scene references.
    Node* spinsObj = nullptr;
    Node* betIconsObj = nullptr;
    Node* linesObj = nullptr;

    // Bound by Init.
    std::array<std::array<IconCtrl*, 3>, 5> icons{};
    std::array<Node*, 5> row{};
    std::array<Image*, 5> spins{};
    std::vector<Node*> betIcons;
    std::vector<Node*> lines;
    std::vector<Text*> lineNumbers;

    int32_t spinFrame = -1;
    float spinTime = 0.0f;
    float frameTime = 0.0f;
    bool fastStop = false;
    uint32_t betMask = 0;
    float showLineTime = 0.0f;
    bool animePrizeShown = false;
    int32_t animePrizeFrame = 0;
    float animePrizeLineTime = 0.0f;
    float animePrizeIconTime = 0.0f;
    float animePrizeLineTimeCounter = 0.0f;
    float animePrizeIconTimeCounter = 0.0f;
    uint32_t animeLineMask = 0;
    uint32_t animeIconMask = 0;
    RolStopCallback onRolStop;
    SlotCtrlConfig config;

  private:
    void SpinStep();
};
