// Renders what the comforts outside the tables look like into PNG files, for review:
//   reelhouse_comfort_shots ASSET_DIR OUT_DIR [en|pt|es]
// the menu's more-credit screen with its disclosure, the muted speaker, and the sound settings panel
// over the menu. (The tables' comforts are reachable with the game's --keys: a, q, s, f2, m.)
#include "comfort/PlayerSettings.h"
#include "comfort/SoundPanelCtrl.h"
#include "menu/MenuCtrl.h"
#include "scene/Button.h"
#include "scene/RecordingAudioOut.h"
#include "scene/SoundLevels.h"
#include "support/ShotStudio.h"

int main(int argc, char** argv) {
    const auto args = ShotStudio::ReadArgs(argc, argv);
    if (!args) return 2;
    RecordingAudioOut audio;
    SoundLevels levels(audio);
    ShotStudio studio(*args, {.audio = &levels});
    SceneManager& manager = studio.Manager();
    PlayerSettings::store = &studio.Store();
    MenuCtrl::Register(manager);
    SoundPanelCtrl& sound = SoundPanelCtrl::Install(manager, &levels);
    manager.LoadScene("MainMenu");
    manager.ApplyPendingLoad();
    studio.Frames(3);

    // Each shot lets two frames run first.
    auto shot = [&](const std::string& name) {
        studio.Frames(2);
        studio.Shot(name);
    };
    if (Node* more = manager.SceneRoot().Find("menu/mainMenu/buttons/moreCredit"))
        if (auto* button = more->GetComponent<Button>()) button->Press();
    shot("more-credit");
    sound.OnSpeakerClick();  // muted: the speaker shows its cross
    sound.OnGearClick();
    sound.OnPanelClick(SoundPanelCtrl::MUSIC_DOWN);
    sound.OnPanelClick(SoundPanelCtrl::MUSIC_DOWN);
    shot("sound-panel");
    PlayerSettings::store = nullptr;
    return 0;
}
