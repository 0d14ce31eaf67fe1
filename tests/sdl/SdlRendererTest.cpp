#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "scene/AssetFixture.h"
#include "scene/Text.h"
#include "sdl/FontLocator.h"
#include "sdl/SdlRenderer.h"
#include "sdl/SdlTextures.h"
#include "sdl/TextCache.h"

#include <SDL_ttf.h>

namespace {

// Paints draw items into a 1920 x 1080 software surface (no window needed) and reads pixels back.
class SdlRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        textures = std::make_unique<SdlTextures>(renderer);
        const auto fonts = FontLocator::Find();
        texts = std::make_unique<TextCache>(renderer, fonts.regular, fonts.bold);
        painter = std::make_unique<SdlRenderer>(renderer, *textures, *texts);
    }
    void TearDown() override {
        painter.reset();
        texts.reset();
        textures.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        TTF_Quit();
    }
    // 0xRRGGBB of the pixel at work-area point (x, y).
    uint32_t At(float x, float y) const {
        const int px = static_cast<int>(960.0f + x);
        const int py = static_cast<int>(540.0f - y);
        Uint32 value = static_cast<const Uint32*>(surface->pixels)[py * surface->pitch / 4 + px];
        return value & 0xffffffu;
    }
    static DrawItem Solid(Vec2 at, Vec2 size, Color c, float rotation = 0) {
        DrawItem item;
        item.kind = DrawItem::Kind::Solid;
        item.transform.position = at;
        item.transform.rotation = rotation;
        item.size = size;
        item.color = c;
        return item;
    }

    // The work-area rectangle around every lit pixel: {left, bottom, right, top}; all 0 when none is lit.
    struct Ink {
        float left = 0, bottom = 0, right = 0, top = 0;
        bool any = false;
    };
    Ink InkBox() const {
        Ink ink;
        for (int py = 0; py < surface->h; ++py) {
            for (int px = 0; px < surface->w; ++px) {
                if ((static_cast<const Uint32*>(surface->pixels)[py * surface->pitch / 4 + px] & 0xffffffu) ==
                    0)
                    continue;
                const float x = static_cast<float>(px) - 960.0f;
                const float y = 540.0f - static_cast<float>(py);
                if (!ink.any) ink = {x, y, x, y, true};
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x + 1);
                ink.bottom = std::min(ink.bottom, y - 1);
                ink.top = std::max(ink.top, y);
            }
        }
        return ink;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlTextures> textures;
    std::unique_ptr<TextCache> texts;
    std::unique_ptr<SdlRenderer> painter;
};

TEST_F(SdlRendererTest, SolidsRotateCounterClockwiseAndBlendByAlpha) {
    // A 400 x 40 bar turned by 30 degrees points up to the right.
    painter->Draw(
        {Solid({0, 0}, {400, 40}, {1, 0, 0, 1}, 30), Solid({-500, 0}, {100, 100}, {1, 1, 1, 0.5f})});
    EXPECT_EQ(At(130, 75), 0xff0000u);
    EXPECT_EQ(At(130, -75), 0x000000u);
    EXPECT_EQ(At(150, 0), 0x000000u);
    const uint32_t half = At(-500, 0);
    EXPECT_NEAR(static_cast<int>(half >> 16), 128, 2);  // half white over black
}

TEST_F(SdlRendererTest, SpritesAreTintedScaledMirroredAndLaterItemsCoverEarlierOnes) {
    AssetFixture assets;
    // Left half white, right half blue.
    std::vector<uint32_t> pixels(64 * 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            pixels[static_cast<std::size_t>(y * 64 + x)] = x < 32 ? 0xffffffffu : 0x0000ffffu;
    const auto file = assets.Dir() / "sprites" / "two.png";
    AssetFixture::WritePng(file, 64, 32, pixels);
    std::string error;
    const auto texture = textures->Load(file, error);
    ASSERT_TRUE(texture) << error;

    DrawItem sprite;
    sprite.kind = DrawItem::Kind::Sprite;
    sprite.sprite.texture = texture->id;
    sprite.sprite.rect = {0, 0, 64, 32};
    sprite.size = {64, 32};
    sprite.transform.scale = {4, 4};  // 256 x 128
    sprite.color = {1, 1, 0, 1};      // yellow tint: white turns yellow, blue turns black
    DrawItem mirrored = sprite;
    mirrored.transform.position = {0, -300};
    mirrored.transform.scale = {-4, 4};
    mirrored.color = {1, 1, 1, 1};
    DrawItem turned = mirrored;
    turned.transform.position = {-600, 300};
    turned.transform.scale = {4, 4};
    turned.transform.rotation = 90;  // counter-clockwise: the right (blue) half ends on top
    DrawItem cover = Solid({100, 0}, {20, 20}, {0, 1, 0, 1});
    painter->Draw({sprite, mirrored, turned, cover});
    EXPECT_EQ(At(-600, 364), 0x0000ffu);
    EXPECT_EQ(At(-600, 236), 0xffffffu);
    EXPECT_EQ(At(-100, 0), 0xffff00u);
    EXPECT_EQ(At(60, 30), 0x000000u);
    EXPECT_EQ(At(100, 0), 0x00ff00u);
    EXPECT_EQ(At(-100, -300), 0x0000ffu);  // mirrored: blue on the left
    EXPECT_EQ(At(100, -300), 0xffffffu);
}

TEST_F(SdlRendererTest, TextsAreDrawnInTheirColourAndAlignment) {
    if (!texts->HasFont()) GTEST_SKIP() << "no font installed";
    Text label("ÁÉÇÃ MMMM", 80.0f, {0, 1, 0, 1});
    label.alignment = TextAlign::Left;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.text = &label;
    item.size = {1800, 100};
    item.color = label.color;
    painter->Draw({item});
    // Left aligned in a 1800-wide box: ink near the left end, none at the right end.
    int leftInk = 0;
    int rightInk = 0;
    for (int x = -900; x < -500; ++x)
        for (int y = -40; y < 40; y += 4)
            leftInk += At(static_cast<float>(x), static_cast<float>(y)) == 0x00ff00u;
    for (int x = 500; x < 900; ++x)
        for (int y = -40; y < 40; y += 4)
            rightInk += At(static_cast<float>(x), static_cast<float>(y)) != 0u;
    EXPECT_GT(leftInk, 50);
    EXPECT_EQ(rightInk, 0);
    EXPECT_EQ(texts->Size(), 1u);
    painter->Draw({item});
    EXPECT_EQ(texts->Size(), 1u);  // drawn again from the cache
}

// A long translation in a small box: left alone it spills over; Shrink and Wrap keep it inside, Wrap in
// several lines at a larger size; a text that fits is drawn at its own size whatever its fit.
TEST_F(SdlRendererTest, FittedTextsStayInsideTheirBox) {
    if (!texts->HasFont()) GTEST_SKIP() << "no font installed";
    const std::string longText =
        "SÓ PAGAM AS LINHAS APOSTADAS: LINHAS ESCOLHE QUANTAS, APOSTA AUMENTA A APOSTA";
    struct Case {
        const char* name;
        std::string text;
        TextFit fit;
        Vec2 box;
        bool inside;
        float minHeight;  // of the ink, work-area units
        float maxHeight;
    };
    const Case cases[] = {
        {"none spills", longText, TextFit::None, {600, 60}, false, 20, 60},
        {"shrink fits one line", longText, TextFit::Shrink, {600, 60}, true, 5, 20},
        {"wrap breaks then fits", longText, TextFit::Wrap, {600, 300}, true, 90, 300},
        {"wrap in a flat box shrinks too", longText, TextFit::Wrap, {600, 60}, true, 5, 60},
        {"a short text keeps its size", "MMMM", TextFit::Shrink, {600, 60}, true, 28, 60},
    };
    float shortHeight = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text label(c.text, 40.0f, {1, 1, 1, 1});
        label.fit = c.fit;
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text = &label;
        item.size = c.box;
        item.transform.position = {100, 50};
        item.color = label.color;
        painter->Draw({item});
        const Ink ink = InkBox();
        ASSERT_TRUE(ink.any);
        const bool inside = ink.left >= 100 - c.box.x / 2 && ink.right <= 100 + c.box.x / 2 &&
                            ink.bottom >= 50 - c.box.y / 2 && ink.top <= 50 + c.box.y / 2;
        EXPECT_EQ(inside, c.inside) << ink.left << " " << ink.bottom << " " << ink.right << " " << ink.top;
        EXPECT_GE(ink.top - ink.bottom, c.minHeight);
        EXPECT_LE(ink.top - ink.bottom, c.maxHeight);
        if (c.text == "MMMM") shortHeight = ink.top - ink.bottom;
    }
    // The short text at its own size: the same ink as without any fitting.
    Text plain("MMMM", 40.0f, {1, 1, 1, 1});
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.text = &plain;
    item.size = {600, 60};
    item.transform.position = {100, 50};
    item.color = plain.color;
    painter->Draw({item});
    EXPECT_EQ(InkBox().top - InkBox().bottom, shortHeight);
}

}  // namespace
