// Where the reveal screens' values land against the generated pictures of their figures, and what the
// cauldron's bonus token shows.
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

// Pumpkin orange: the saturated orange of a pumpkin's body in the emoji art (about 245, 120, 5), and of
// little else in the bonus marks (the frog is green with a red-orange mouth, the orbs gold or violet).
bool PumpkinOrange(int r, int g, int b, int a) {
    return a >= 200 && r >= 200 && g >= 100 && g <= 160 && b <= 40;
}

// The share of the pixels of `sprite`'s rectangle in its picture that `accept` takes; -1 when the
// picture cannot be read.
template <class Accept>
double Share(const Sprite& sprite, Accept accept) {
    SDL_Surface* read = IMG_Load(
        (std::string(REELHOUSE_ASSET_DIR) + "/sprites/" + std::string(sprite.name) + ".png").c_str());
    if (!read) return -1.0;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(read);
    if (!rgba) return -1.0;
    const PixelRect& r = sprite.rect;
    int taken = 0;
    const auto* pixels = static_cast<const unsigned char*>(rgba->pixels);
    for (int y = r.y; y < r.y + r.h && y < rgba->h; ++y)
        for (int x = r.x; x < r.x + r.w && x < rgba->w; ++x) {
            const unsigned char* p = pixels + y * rgba->pitch + x * 4;
            taken += accept(p[0], p[1], p[2], p[3]) ? 1 : 0;
        }
    SDL_FreeSurface(rgba);
    return static_cast<double>(taken) / (r.w * r.h);
}

// The caption promises that a cauldron hides the pumpkins: the token it shows when picked is a pumpkin
// (its orange fills a good part of the token), not the bat it used to be. The Amazon frog's token, on
// the same kind of orb, shows next to none of that orange: the measure tells a pumpkin from another mark.
TEST(RevealLayout, TheCauldronsBonusTokenIsAPumpkin) {
    const auto tokenShare = [](auto& rig) {
        EXPECT_TRUE(rig.EnterBonus2({50, 75, -1, 100, 150}));
        rig.Show();
        EXPECT_TRUE(rig.PressBar(2));
        EXPECT_GT(rig.StepUntilSound({2, 2}, 0.04f), 0);
        const Node& token = rig.Mark(2);
        EXPECT_TRUE(token.ActiveInHierarchy());
        const Image& image = *token.template GetComponent<Image>();
        EXPECT_GT(image.color.a, 0.9f);
        EXPECT_FALSE(image.sprite.Empty());
        // Drawn at the picture's own proportions, so what is measured is what is seen.
        EXPECT_NEAR(token.size.x / token.size.y,
                    static_cast<float>(image.sprite.rect.w) / static_cast<float>(image.sprite.rect.h), 0.02f);
        return Share(image.sprite, PumpkinOrange);
    };
    RevealRig cauldrons(BonusScreenId::G3B02, &DontDestroy::slotHalloEX, 2);
    const double pumpkin = tokenShare(cauldrons);
    EXPECT_GE(pumpkin, 0.04) << "too little pumpkin orange on the cauldron's token";
    RevealRig frogs(BonusScreenId::G2B02, &DontDestroy::slotAmazon, 2);
    const double frog = tokenShare(frogs);
    EXPECT_GE(frog, 0.0);
    EXPECT_LT(frog, pumpkin / 10.0);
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
