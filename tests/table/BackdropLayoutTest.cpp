// Pictures painted into a table's backdrop must lie where the scene leaves the backdrop bare: a bat or a
// pumpkin under a panel or a button shows only as a cut-off piece.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ScreenArt.h"
#include "TableRig.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "table/GameSinucaScene.h"

namespace {

struct Box {
    float left, bottom, right, top;
    bool Overlaps(const Box& b) const {
        return left < b.right && b.left < right && bottom < b.top && b.bottom < top;
    }
    std::string Describe() const {
        return "[" + std::to_string(left) + ", " + std::to_string(bottom) + " .. " + std::to_string(right) +
               ", " + std::to_string(top) + "]";
    }
};

// The work-area rectangle of an unrotated node.
Box Placed(const Node& node) {
    const Transform2D t = node.WorldTransform();
    const float w = node.size.x * std::abs(t.scale.x) / 2.0f, h = node.size.y * std::abs(t.scale.y) / 2.0f;
    return {t.position.x - w, t.position.y - h, t.position.x + w, t.position.y + h};
}

// Every picture the table shows over its backdrop (the backdrop itself and other full-screen layers
// aside), with its node's path.
void CoveringPictures(const Node& node, const std::string& path,
                      std::vector<std::pair<std::string, Box>>& out) {
    if (!node.ActiveInHierarchy()) return;
    const Image* image = node.GetComponent<Image>();
    const bool fullScreen = node.size.x >= 1920.0f && node.size.y >= 1080.0f;
    if (image && image->color.a > 0.0f && !fullScreen) out.emplace_back(path, Placed(node));
    for (int32_t i = 0; i < node.ChildCount(); ++i)
        CoveringPictures(node.Child(i), path + "/" + node.Child(i).Name(), out);
}

// A decoration's box in the work area (centre origin, y up) from its place in the 1920 x 1080 backdrop.
Box InWorkArea(const ScreenArt::Decoration& d) {
    const float x = static_cast<float>(d.x) - 960.0f, y = 540.0f - static_cast<float>(d.y),
                half = static_cast<float>(d.size) / 2.0f;
    return {x - half, y - half, x + half, y + half};
}

TEST(TableBackdrop, HalloweenBatsAndPumpkinsLieClearOfPanelsButtonsAndReels) {
    TableRig rig;
    GameSinucaScene::Register(rig.driver.Manager());
    rig.driver.Load(GameSinucaScene::NAME);
    rig.driver.Step();
    std::vector<std::pair<std::string, Box>> pictures;
    CoveringPictures(rig.driver.Root(), "", pictures);
    ASSERT_GE(pictures.size(), 10u);  // panels, jackpots, bar buttons, reel window

    std::vector<ScreenArt::Decoration> decorations = ScreenArt::NightBats();
    for (const auto& pumpkin : ScreenArt::NightPumpkins())
        decorations.push_back(pumpkin);
    for (const ScreenArt::Decoration& d : decorations) {
        const Box box = InWorkArea(d);
        SCOPED_TRACE("decoration at " + std::to_string(d.x) + "," + std::to_string(d.y));
        EXPECT_TRUE(box.left >= -960.0f && box.right <= 960.0f && box.bottom >= -540.0f && box.top <= 540.0f);
        for (const auto& [path, covering] : pictures)
            EXPECT_FALSE(box.Overlaps(covering))
                << box.Describe() << " under " << path << " " << covering.Describe();
    }
}

}  // namespace
