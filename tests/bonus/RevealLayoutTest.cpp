// Where the reveal screens' values land against the generated pictures of their figures.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "RevealRig.h"

namespace {

// The top row of a picture's body (alpha above `solid`), in pixels from the picture's top; -1 when the
// file cannot be read.
int InkTop(const std::string& name, int solid) {
    SDL_Surface* read = IMG_Load((std::string(REELHOUSE_ASSET_DIR) + "/sprites/" + name + ".png").c_str());
    if (!read) return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(read);
    if (!rgba) return -1;
    int top = -1;
    const auto* pixels = static_cast<const unsigned char*>(rgba->pixels);
    for (int y = 0; y < rgba->h && top < 0; ++y)
        for (int x = 0; x < rgba->w && top < 0; ++x)
            if (pixels[y * rgba->pitch + x * 4 + 3] > solid) top = y;
    SDL_FreeSurface(rgba);
    return top;
}

TEST(RevealLayout, ThePumpkinsValuesNotPickedLieAboveThePumpkins) {
    RevealRig rig(BonusScreenId::G3B03, &DontDestroy::slotHalloEX, 3);
    ASSERT_TRUE(rig.EnterBonus3({150, 500, 200, 250, 1000}));
    rig.Show();
    ASSERT_TRUE(rig.PressBar(2));
    rig.StepUntilSound({3, 2}, 0.04f);
    for (int32_t i = 0; i < 5; ++i) {
        if (i == 2) continue;
        SCOPED_TRACE(i);
        ASSERT_FALSE(rig.Value(i).empty());
        const Node& figure = rig.Figure(i).Child(0);
        const Sprite& picture = figure.GetComponent<Image>()->sprite;
        const int top = InkTop(std::string(picture.name), 200);
        ASSERT_GE(top, 0) << picture.name;
        const float pumpkinTop = figure.WorldTransform().position.y + figure.size.y / 2.0f -
                                 figure.size.y * static_cast<float>(top) / static_cast<float>(picture.rect.h);
        // The digits fill about 0.72 of the font size, centred on the label.
        const Text& value = *rig.ValueNode(i).GetComponent<Text>();
        const float digitsBottom = rig.ValueNode(i).WorldTransform().position.y - value.fontSize * 0.36f;
        EXPECT_GE(digitsBottom, pumpkinTop) << "the value lies over the pumpkin";
    }
}

}  // namespace
