/*
 * Supplies two fixed looks and builds the common frame of a bonus screen from whichever one Frame
 * is called on. The panel geometry sits in constants shared by both looks, so a look changes only
 * pictures and colours. Frame fills one holder with art and captions and a second one with value
 * labels alone, and hands back the second.
 */
#include "bonus/BonusSceneStyle.h"

#include "scene/Image.h"
#include "scene/Layout.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/SpriteStore.h"
#include "shell/TextLang.h"

namespace {
constexpr float kPanelY = 380.0f;
constexpr Vec2 kPanel{420.0f, 110.0f};
// Neighbouring panels are 560 apart and 420 wide, which leaves gaps of 140.
constexpr float kPanelX[3] = {-560.0f, 0.0f, 560.0f};
const char* const kCaptions[3] = {"CREDIT|CRÉDITO|CRÉDITO", "PRIZE|PRÊMIO|PREMIO", "BONUS|BÔNUS|BONO"};
const char* const kNames[3] = {"txtCredit", "txtPrize", "txtBonus"};

Node& Decor(Node& parent, const std::string& name, Vec2 at, Vec2 size, Sprite sprite) {
    Node& n = layout::Picture(parent, name, at, size, sprite);
    // Decoration never catches a click meant for a box or figure.
    n.GetComponent<Image>()->raycastTarget = false;
    return n;
}
}  // namespace

// The values fill the struct in declaration order: prefix, title, caption, value, figureValue. The
// last four share one type, so reordering the fields would swap colours without a compile error.
BonusSceneStyle BonusSceneStyle::Amazon() {
    return {"g2",
            {0.96f, 0.86f, 0.36f, 1.0f},
            {0.66f, 0.9f, 0.45f, 1.0f},
            {1.0f, 0.97f, 0.85f, 1.0f},
            {1.0f, 0.9f, 0.3f, 1.0f}};
}

BonusSceneStyle BonusSceneStyle::Halloween() {
    return {"g3",
            {1.0f, 0.6f, 0.16f, 1.0f},
            {0.72f, 0.55f, 1.0f, 1.0f},
            {1.0f, 0.88f, 0.7f, 1.0f},
            {1.0f, 0.72f, 0.2f, 1.0f}};
}

Node& BonusSceneStyle::Frame(Node& screen, SceneManager& manager, const std::string& back,
                             const std::string& heading) const {
    SpriteStore& sprites = manager.Sprites();
    Decor(screen, "back", {}, {1920.0f, 1080.0f}, sprites.One(prefix + back));
    layout::Label(screen, "title", {0.0f, 484.0f}, {1500.0f, 80.0f}, TextLang::TranslateText(heading), 60.0f,
                  title);
    Node& panels = screen.AddChild("displayPanels");
    for (int k = 0; k < 3; ++k) {
        Decor(panels, std::string(kNames[k]) + "Panel", {kPanelX[k], kPanelY}, kPanel,
              sprites.One(prefix + "Panel"));
        // The caption goes to y 410 and the value below to y 366, both measured from the panel's
        // 380.
        layout::Label(panels, std::string(kNames[k]) + "Caption", {kPanelX[k], kPanelY + 30.0f},
                      {380.0f, 40.0f}, TextLang::TranslateText(kCaptions[k]), 24.0f, caption);
    }
    // A second loop with its own holder makes child k the value label k; adding anything else to
    // this holder would shift the indexes that screens read.
    Node& display = screen.AddChild("displayHolder");
    for (int k = 0; k < 3; ++k)
        layout::Label(display, kNames[k], {kPanelX[k], kPanelY - 14.0f}, {380.0f, 64.0f}, "", 50.0f, value);
    return display;
}
