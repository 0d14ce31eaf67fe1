/*
 * Renders scenes off screen and saves chosen frames as PNG files. The constructor indexes the
 * assets and points the DontDestroy globals at this object's store and generator; the destructor
 * clears them, so two studios must not be alive at once. Frames() advances the scene manager
 * without painting, and Shot() paints its current state without advancing it.
 */
#include "support/ShotStudio.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>

#include "scene/AssetFolder.h"
#include "sdl/FontLocator.h"
#include "shell/DontDestroy.h"
#include "text/Language.h"

namespace {
TextCache MakeTexts(SDL_Renderer* renderer) {
    const FontLocator::Fonts fonts = FontLocator::Find();
    return TextCache(renderer, fonts.regular, fonts.bold);
}
}  // namespace

std::optional<ShotStudio::Args> ShotStudio::ReadArgs(int argc, char** argv, const std::string& more) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ASSET_DIR OUT_DIR [en|pt|es]%s\n", argv[0], more.c_str());
        return std::nullopt;
    }
    Args args{argv[1], argv[2], argc > 3 ? argv[3] : "en"};
    std::filesystem::create_directories(args.out);
    Language::SetOverride(Language::FromCode(args.lang));
    return args;
}

// ttf_ is declared before texts_, so the font library starts before the fonts are loaded and shuts
// down after the text cache is gone.
ShotStudio::Ttf::Ttf() {
    TTF_Init();
}

ShotStudio::Ttf::~Ttf() {
    TTF_Quit();
}

void ShotStudio::SurfaceFree::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void ShotStudio::RendererFree::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

// Members are built in declaration order: the renderer needs the surface, and the textures, texts
// and painter need the renderer. Reordering the fields would hand out unbuilt objects.
ShotStudio::ShotStudio(const Args& args, const Options& options)
    : out_(args.out),
      lang_(args.lang),
      seed_(options.seed),
      surface_(
          SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888)),
      renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
      textures_(renderer_.get()),
      texts_(MakeTexts(renderer_.get())),
      painter_(renderer_.get(), textures_, texts_),
      clock_(1.0f / 60.0f),
      sprites_(textures_),
      sounds_(options.audio ? *options.audio : audio_),
      random_(options.seed),
      manager_(clock_, sprites_, sounds_, options.audio ? *options.audio : audio_) {
    const AssetFolder folder = AssetFolder::Scan(args.assets);
    sprites_.Index(folder);
    sounds_.Index(folder);
    DontDestroy::settingsStore = &store_;
    DontDestroy::random = &random_;
}

ShotStudio::~ShotStudio() {
    DontDestroy::settingsStore = nullptr;
    DontDestroy::random = nullptr;
}

void ShotStudio::Shot(const std::string& name) {
    // The list is a member reused between shots; clearing it keeps the last shot's items out of
    // this one.
    items_.clear();
    manager_.CollectDrawItems(items_);
    painter_.Draw(items_);
    // Shot("menu") with language pt writes menu-pt.png, so runs in different languages can share a
    // folder.
    const std::string file = (out_ / (name + "-" + lang_ + ".png")).string();
    IMG_SavePNG(surface_.get(), file.c_str());
    std::printf("%s\n", file.c_str());
}

void ShotStudio::Frames(int32_t n) {
    for (int32_t i = 0; i < n; ++i)
        manager_.Tick();
}

// Scenes already in the manager are left alone. The pointers are set after the reset, so they hold
// whatever it does to them.
void ShotStudio::FreshPersistent() {
    store_ = MemorySettingsStore{};
    random_.Seed(seed_);
    DontDestroy::ResetForTests();
    DontDestroy::settingsStore = &store_;
    DontDestroy::random = &random_;
}
