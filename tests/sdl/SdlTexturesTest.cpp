/*
 * Follows pictures from the asset folder to textures, counting what is known and what is live at
 * each stage. SpriteStore reads sizes and slices and registers the pictures with SdlTextures,
 * which makes a texture only when one is drawn, prepared or fetched. Both tests draw or fetch
 * through the same SdlTextures object, so the counts and byte totals add up from step to step. The
 * second test also releases textures and has them made again under the same ids.
 */
#include "sdl/SdlTextures.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "platform/Log.h"
#include "scene/AssetFixture.h"
#include "scene/SpriteStore.h"
#include "sdl/FontLocator.h"
#include "sdl/SdlRenderer.h"
#include "sdl/TextCache.h"

namespace {

// Pictures cost a texture only once they are drawn, and each costs one.
class SdlTexturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        textures = std::make_unique<SdlTextures>(renderer);
        // Empty font paths will do, as no test here draws text.
        texts = std::make_unique<TextCache>(renderer, std::filesystem::path{}, std::filesystem::path{});
        painter = std::make_unique<SdlRenderer>(renderer, *textures, *texts);
        sprites = std::make_unique<SpriteStore>(*textures);
    }
    // Users go before what they use: the sprite store and the painter hold on to the textures and
    // texts, those were built on the renderer, and the renderer draws into the surface, which it
    // does not own.
    void TearDown() override {
        sprites.reset();
        painter.reset();
        texts.reset();
        textures.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // Leaves the kind at its default, so the texture counts depend on that default drawing the
    // sprite.
    static DrawItem Item(const Sprite& s) {
        DrawItem item;
        item.sprite = s;
        item.size = {100, 100};
        return item;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlTextures> textures;
    std::unique_ptr<TextCache> texts;
    std::unique_ptr<SdlRenderer> painter;
    std::unique_ptr<SpriteStore> sprites;
};

TEST_F(SdlTexturesTest, TexturesAreMadeWhenFirstDrawnAndOncePerPicture) {
    AssetFixture assets;
    assets.Sprite("back", 64, 32);
    assets.Sprite("logo", 16, 16);
    assets.Sheet("strip", 30, 10, {{0, 0, 10, 10}, {10, 0, 10, 10}, {20, 0, 10, 10}});
    // A PNG signature and the start of an 8 x 8 header, then junk: enough to read the size, not to
    // decode. The length of 24 is passed because the bytes contain zeros, at which a plain C
    // string would end.
    assets.Raw("sprites/torn.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x08\0\0\0\x08", 24) +
                                       "not the rest of a picture");
    sprites->Index(AssetFolder::Scan(assets.Dir()));

    // Every set loaded, as start-up does: sizes and slices are known, no picture is decoded.
    const Sprite back = sprites->One("back");
    const Sprite logo = sprites->One("logo");
    const auto strip = sprites->Sheet("strip");
    const Sprite torn = sprites->One("torn");
    ASSERT_EQ(strip.size(), 3u);
    EXPECT_EQ(back.rect, (PixelRect{0, 0, 64, 32}));
    EXPECT_FALSE(torn.Empty()) << "its header is fine";
    // The sheet counts once, not once for each of its three slices.
    EXPECT_EQ(textures->KnownCount(), 4);
    EXPECT_EQ(textures->LiveCount(), 0);
    EXPECT_EQ(textures->LiveBytes(), 0);

    painter->Draw({Item(back)});
    EXPECT_EQ(textures->LiveCount(), 1);
    // Four bytes a pixel: 64 * 32 * 4 = 8192.
    EXPECT_EQ(textures->LiveBytes(), 64 * 32 * 4);
    painter->Draw({Item(back), Item(strip[0]), Item(strip[2]), Item(strip[1])});
    EXPECT_EQ(textures->LiveCount(), 2) << "a sheet is one texture";
    painter->Draw({Item(back)});
    EXPECT_EQ(textures->LiveCount(), 2) << "textures stay for the run";

    LogCapture log;
    // Three draws over two calls must give one log line, so the failure has to be remembered
    // between calls.
    painter->Draw({Item(torn), Item(torn)});
    painter->Draw({Item(torn)});
    EXPECT_EQ(textures->LiveCount(), 2);
    ASSERT_EQ(log.Lines().size(), 1u) << "a picture that cannot be decoded is reported once";
    EXPECT_EQ(log.Lines()[0].rfind("Picture could not be decoded: ", 0), 0u) << log.Lines()[0];
    // Loaded but not drawn until now, so this fetch makes the third texture.
    EXPECT_EQ(textures->Get(logo.texture) != nullptr, true);
    EXPECT_EQ(textures->LiveCount(), 3);
    EXPECT_EQ(textures->LiveBytes(), (64 * 32 + 30 * 10 + 16 * 16) * 4);
}

// Leaving a screen lets go of the pictures the next one does not hold; they come back when drawn.
TEST_F(SdlTexturesTest, PicturesNotKeptAreReleasedAndMadeAgainWhenNeeded) {
    AssetFixture assets;
    assets.Sprite("table", 64, 32);
    assets.Sprite("bonus", 32, 32);
    assets.Sprite("menu", 16, 16);
    sprites->Index(AssetFolder::Scan(assets.Dir()));
    const Sprite table = sprites->One("table");
    const Sprite bonus = sprites->One("bonus");
    const Sprite menu = sprites->One("menu");
    // Makes the textures without drawing anything.
    textures->Prepare({table.texture, bonus.texture, menu.texture});
    ASSERT_EQ(textures->LiveCount(), 3);

    // Returns the bytes freed: (2048 + 1024) * 4 = 12288, without the menu picture that is kept.
    EXPECT_EQ(textures->ReleaseAllBut({menu.texture}), (64 * 32 + 32 * 32) * 4);
    EXPECT_EQ(textures->LiveCount(), 1);
    EXPECT_EQ(textures->LiveBytes(), 16 * 16 * 4);
    EXPECT_TRUE(textures->Ready(menu.texture));
    // Asking does not make the texture: the next release still finds nothing to free.
    EXPECT_FALSE(textures->Ready(table.texture));
    EXPECT_EQ(textures->ReleaseAllBut({menu.texture}), 0) << "nothing more to let go";

    // Back at the table: prepared again before it is shown, and drawable.
    textures->Prepare({table.texture});
    EXPECT_TRUE(textures->Ready(table.texture));
    // The sprite's id stays valid after a release. With the menu picture kept and the table
    // prepared, this makes three.
    EXPECT_NE(textures->Get(bonus.texture), nullptr) << "a released picture is made again when drawn";
    EXPECT_EQ(textures->LiveCount(), 3);
}

}  // namespace
