// Reelhouse, the game: options, log, asset folder, window, first scene.
#include <malloc.h>
#include <cerrno>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "BackendSettings.h"
#include "ReelhouseVersion.h"
#include "ads/HouseAds.h"
#include "ads/MyAds.h"
#include "comfort/PlayerSettings.h"
#include "comfort/SoundPanelCtrl.h"
#include "menu/MenuCtrl.h"
#include "platform/DataPaths.h"
#include "platform/Log.h"
#include "platform/Random.h"
#ifdef __EMSCRIPTEN__
#include "web/WebPage.h"
#include "web/WebSettingsStore.h"
#else
#include "platform/SqliteSettingsStore.h"
#endif
#include "scene/AssetFolder.h"
#include "scene/SceneManager.h"
#include "scene/SoundLevels.h"
#include "sdl/SdlApp.h"
#include "shell/AppOptions.h"
#include "shell/AssetSearch.h"
#include "shell/DontDestroy.h"
#include "shell/GalleryCtrl.h"
#include "shell/TestMachine.h"
#include "table/GameClassicScene.h"
#include "table/GameEXScene.h"
#include "table/GameSinucaScene.h"
#include "table/GameTableCtrl.h"
#include "table/GameTurfeScene.h"
#include "table/PoolTableScene.h"
#include "text/Language.h"

namespace fs = std::filesystem;

#ifdef __EMSCRIPTEN__
// In the browser main hands its thread to the page and its stack is given up: what the game keeps lives
// for the page's lifetime instead.
#define REELHOUSE_GAME_LIFETIME static
using BuildSettingsStore = WebSettingsStore;
std::string SettingsPlace() {
    return "reelhouse.settings";  // the item in the browser's storage
}
#else
#define REELHOUSE_GAME_LIFETIME
using BuildSettingsStore = SqliteSettingsStore;
fs::path SettingsPlace() {
    return DataPaths::SettingsFile();
}
#endif

namespace {
// Why a screenshot cannot go to `shot`: its folder is missing or not a folder (empty when it can).
// Checked before the run so that a mistyped path fails at once and no folder is made for it.
std::string ScreenshotFolderProblem(const fs::path& shot) {
    const fs::path folder = shot.has_parent_path() ? shot.parent_path() : fs::path(".");
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (fs::is_directory(status)) return {};
    if (status.type() == fs::file_type::not_found) return folder.string() + " does not exist";
    return folder.string() + ": " + (ec ? ec.message() : std::generic_category().message(ENOTDIR));
}

// Every scene the game has; later screens register theirs here.
void RegisterScenes(SceneManager& manager, const fs::path& assets) {
    MenuCtrl::Register(manager);
    GalleryCtrl::Register(manager, assets.filename() == "assets"
                                       ? assets.parent_path().filename().string() + "/assets"
                                       : assets.filename().string());
    GameClassicScene::Register(manager);
    GameEXScene::Register(manager);
    GameSinucaScene::Register(manager);
    GameTurfeScene::Register(manager);
    PoolTableScene::Register(manager);
}

// The backend's settings from the command line, with the player's sound levels in front of the mixer
// (`levels` points at them once the window is open).
SdlApp::Settings GameSettings(const AppOptions& options, SoundLevels*& levels) {
    SdlApp::Settings settings = BackendSettings(options);
    settings.windowClass = kReelhouseAppId;
    settings.audioFront = [&levels](AudioOut& mixer) -> std::unique_ptr<AudioOut> {
        auto front = std::make_unique<SoundLevels>(mixer);
        levels = front.get();
        return front;
    };
    return settings;
}
}  // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    // Decoded pictures (up to 8 MB each) are mapped and unmapped on their own, so that what a screen
    // let go goes back to the system instead of staying in the allocator's heap for the run.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    std::string error;
    const auto options = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "reelhouse: " << error << "\n" << AppOptions::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << AppOptions::Usage();
        return 0;
    }
    if (options->version) {
        std::cout << "reelhouse " << kReelhouseVersion << "\n";
        return 0;
    }
    if (!options->screenshot.empty()) {
        if (const std::string problem = ScreenshotFolderProblem(options->screenshot); !problem.empty()) {
            std::cerr << "reelhouse: Screenshot could not be written: " << options->screenshot.string()
                      << " (" << problem << ")\n";
            return 1;
        }
    }
    if (!options->dataDir.empty()) DataPaths::OverrideDataDir(options->dataDir);
    // A tuned machine file: its own wallet and store beside the file, never the player's.
    std::optional<TestMachine> testMachine;
    if (!options->config.empty()) {
        testMachine = TestMachine::Read(options->config, error);
        if (!testMachine) {
            std::cerr << "reelhouse: " << error << "\n";
            return 2;
        }
        DataPaths::OverrideDataDir(TestMachine::DataDirFor(options->config));
        TestMachine::active = &*testMachine;
    }
    Log::SetVerbose(options->verbose);
    Log::OpenFile(DataPaths::LogFile());
    Log::Write(std::string("Reelhouse ") + kReelhouseVersion);
    if (options->seed) {
        // A test run: the same hands every time, said in the log so that it is never taken for play.
        Random::Shared().Seed(*options->seed);
        Log::Write("Test run: the hands' random source is seeded with " + std::to_string(*options->seed));
    }
    if (options->language >= 0) Language::SetOverride(options->language);
    GameTableCtrl::simulatorOption = options->simulator;
    GameTableCtrl::forceBonusOption = options->forceBonus;

    // Wallet and machines are stored here, one transaction per saved hand.
    REELHOUSE_GAME_LIFETIME BuildSettingsStore settings(SettingsPlace());
    DontDestroy::settingsStore = &settings;
    DontDestroy::storeTrouble = settings.Trouble();
    PlayerSettings::store = &settings;

    // When no folder is found the installed one is named (no build folder is compiled in).
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    const AssetSearch search = AssetSearch::Find(
        options->assets, std::getenv("REELHOUSE_ASSETS"), exe,
        exe.empty() ? fs::path("assets") : exe.parent_path() / ".." / "share" / "reelhouse");
    const fs::path& assets = search.chosen;
    {
        const AssetFolder folder = AssetFolder::Scan(assets);
        DontDestroy::assetNotice = search.Notice(folder.Sprites().size(), folder.Sounds().size());
    }
    REELHOUSE_GAME_LIFETIME SoundLevels* levels = nullptr;
    REELHOUSE_GAME_LIFETIME SdlApp app(GameSettings(*options, levels), assets, started);
    if (!app.Ok()) {
        std::cerr << "reelhouse: cannot open a window (see the log: " << DataPaths::LogFile().string()
                  << ")\n";
        return 1;
    }
    RegisterScenes(app.Manager(), assets);
    app.RememberWindow(settings);
    // The speaker and the sound settings on every screen, under the ads' overlay.
    SoundPanelCtrl::Install(app.Manager(), levels);
    // The ads this build serves: our own house ads, on an overlay above every scene. Declared after the
    // window so that it goes before the scene manager it draws into.
    REELHOUSE_GAME_LIFETIME HouseAds houseAds(
        app.Manager(), HouseAds::ModeFromName(options->ads).value_or(HouseAds::Mode::House));
    MyAds::sdk = &houseAds;
    std::string scene = options->scene;
    if (scene.empty() && testMachine) {
        scene = MenuCtrl::GAME_SCENES[static_cast<std::size_t>(testMachine->machineSpec -
                                                               MachineCatalog::All().data())];
    }
    if (scene.empty()) scene = app.Manager().HasScene("MainMenu") ? "MainMenu" : "Gallery";
    if (!app.Manager().HasScene(scene)) {
        std::cerr << "reelhouse: no scene named " << scene << "\n";
        return 2;
    }
#ifdef __EMSCRIPTEN__
    WebPage::Install();
    // The page's own buttons show on the menu only, whose corner is free, and never over a full-screen
    // ad (app and houseAds live for the program here).
    WebPage::Run(app, scene,
                 [] { return houseAds.Showing() || app.Manager().CurrentScene() != MenuCtrl::SCENE; });
#endif
    const int code = app.Run(scene);
    MyAds::sdk = nullptr;
    PlayerSettings::store = nullptr;
    TestMachine::active = nullptr;
    return code;
}
