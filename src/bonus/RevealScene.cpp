/*
 * Builds a reveal screen from a style and a layout: the frame with its displays, then five
 * figures, each holding a picture, a bubble and a group for its value. The controller receives the
 * holders, and RevealScreen::GetObjects walks them by child index, so every figure must keep the
 * order picture, bubble, group.
 */
#include "bonus/RevealScene.h"

#include "bonus/BonusSceneKit.h"
#include "bonus/RevealScreen.h"
#include "scene/Image.h"
#include "scene/Layout.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/SpriteStore.h"

namespace {
constexpr float kStepX = 345.0f;
constexpr float kRowY = -100.0f;
constexpr Vec2 kFigure{300.0f, 300.0f};

// Adds a picture that ignores pointer hits, so figures and bubbles do not intercept clicks.
Node& Decor(Node& parent, const std::string& name, Vec2 at, Vec2 size, Sprite sprite) {
    Node& n = layout::Picture(parent, name, at, size, sprite);
    n.GetComponent<Image>()->raycastTarget = false;
    return n;
}
}  // namespace

void RevealScene::Build(RevealScreen& ctrl, Node& screen, SceneManager& manager,
                        const BonusSceneKit::Style& style, const Layout& look) {
    SpriteStore& sprites = manager.Sprites();
    ctrl.displayHolder = &BonusSceneKit::Frame(screen, manager, style, look.back, look.title);
    if (look.labelsHolder) ctrl.labelsHolder = &screen.AddChild("labelsHolder");
    Node& holder = screen.AddChild("slotHolder");
    holder.localPosition = {0.0f, kRowY};
    ctrl.slotHolder = &holder;
    for (int32_t i = 0; i < RevealScreen::FIGURES; ++i) {
        Node& figure = holder.AddChild("figure" + std::to_string(i));
        // Figure 2 sits in the middle and the row runs from -690 to 690; figures 300 wide leave
        // gaps of 45.
        figure.localPosition = {(static_cast<float>(i) - 2.0f) * kStepX, 0.0f};
        figure.size = kFigure;
        Decor(figure, "figure", {}, kFigure, {});
        Node& bubble = Decor(figure, "bubble", {}, kFigure, {});
        bubble.SetActive(false);
        Node& group = figure.AddChild("values");
        // The mark must come before the value label: GetObjects expects the mark as child 0 and
        // the label as child 1 for bonus 2, and the label as child 0 otherwise.
        if (look.bonus == 2) {
            Node& mark = Decor(group, "bonus", {0.0f, look.valueY}, {190.0f, 150.0f},
                               sprites.One(style.prefix + "BonusMark"));
            // The word on the mark's plate (the art leaves it blank), written when the mark is revealed.
            layout::Label(mark, "word", {0.0f, -49.0f}, {150.0f, 34.0f}, "", 30.0f, style.caption).bold =
                true;
            mark.SetActive(false);
        }
        layout::Label(group, "value", {0.0f, look.valueY}, {320.0f, 110.0f}, "", 84.0f, style.figureValue)
            .bold = true;
    }
}
