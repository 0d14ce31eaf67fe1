/*
 * Puts a speaker button, a gear button and a hidden sound panel over the scenes and keeps them in
 * step with the stored settings. The speaker and the panel's buttons change settings_ and then go
 * through Apply, which saves, passes the values to the sound levels and ends in Refresh. Refresh
 * alone writes the icons and the changing texts, so a new control needs only to alter settings_
 * and call Apply. Every change takes effect at once.
 */
#include "comfort/SoundPanelCtrl.h"

#include <algorithm>
#include <string>

#include "comfort/PanelKit.h"
#include "scene/Button.h"
#include "scene/Layout.h"
#include "scene/SceneManager.h"
#include "scene/SoundLevels.h"
#include "text/TextLang.h"
#include "theme/Palette.h"

namespace {
using layout::Label;
using layout::Solid;
constexpr float kCorner = 56.0f;

std::string Tr(const char* text) {
    return TextLang::TranslateText(text);
}

// A flat button on the sound controls' dark face.
Button& FlatButton(Node& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& caption,
                   float fontSize) {
    return panel_kit::FlatButton(parent, name, at, size, caption, fontSize, palette::overlay::soundFace);
}
}  // namespace

SoundPanelCtrl& SoundPanelCtrl::Install(SceneManager& manager, SoundLevels* soundLevels) {
    Node& overlay = manager.PersistentRoot().AddChild("soundControls");
    // The overlay outlives the scene that is current when it is installed, and it keeps the raw
    // soundLevels pointer for later clicks, so that object must live as long as the overlay does.
    overlay.SetSurviveLoads();
    auto& ctrl = overlay.AddComponent<SoundPanelCtrl>();
    ctrl.levels = soundLevels;
    // The bottom-right corner, right of the tables' main button and above the menu's banner strip.
    const Vec2 speakerAt{960.0f - kCorner * 0.5f - 12.0f, -400.0f};

    // The speaker: a box and a cone, with waves when the sound is on and a red cross when muted.
    Node& speaker = Solid(overlay, "speaker", speakerAt, {kCorner, kCorner}, palette::overlay::gold);
    Solid(speaker, "face", {}, {kCorner - 4, kCorner - 4}, palette::overlay::soundFace);
    Solid(speaker, "box", {-13, 0}, {10, 16}, palette::overlay::speaker);
    Label(speaker, "cone", {-4, 1}, {30, 40}, "◀", 34.0f);
    // The waves and the cross take the same spot on the speaker; Refresh shows exactly one of
    // them.
    ctrl.speakerWaves = &Label(speaker, "waves", {14, 2}, {26, 40}, ")", 30.0f).GetNode();
    ctrl.speakerCross =
        &Label(speaker, "cross", {14, 0}, {26, 40}, "✕", 24.0f, palette::overlay::muted).GetNode();
    Button& mute = speaker.AddComponent<Button>();
    mute.Bind(ctrl, &SoundPanelCtrl::OnSpeakerClick);
    mute.keys = {Key::M};

    // One corner size plus 8 higher than the speaker: -400 + 56 + 8 = -336, which leaves a gap of
    // 8 between the two squares.
    Node& gear = Solid(overlay, "gear", {speakerAt.x, speakerAt.y + kCorner + 8.0f}, {kCorner, kCorner},
                       palette::overlay::gold);
    Solid(gear, "face", {}, {kCorner - 4, kCorner - 4}, palette::overlay::soundFace);
    Label(gear, "wheel", {0, 2}, {kCorner, kCorner}, "⚙", 40.0f);
    Button& openPanel = gear.AddComponent<Button>();
    openPanel.Bind(ctrl, &SoundPanelCtrl::OnGearClick);
    openPanel.keys = {Key::F2};

    // The panel: a shield over the screen (it takes the clicks and the bar's keys), the two volumes,
    // the mute switch and a close button (Esc and F2 close it too).
    Node& panel = panel_kit::Shield(overlay, "panel");
    ctrl.panel = &panel;
    Node& box = Solid(panel, "box", {}, {780, 500}, palette::overlay::gold);
    Solid(box, "face", {}, {772, 492}, palette::overlay::panelFace);
    Label(box, "title", {0, 190}, {700, 70}, Tr("SOUND|SOM|SONIDO"), 52.0f, palette::overlay::gold);
    // Builds one volume line: caption, minus and plus buttons, and the value between them. Both
    // buttons share OnPanelClick and differ only in the id bound here. The value label starts
    // empty and is returned so that Refresh can fill it.
    auto row = [&](const std::string& name, float y, const char* caption, int32_t down, int32_t up) {
        Label(box, name, {-180, y}, {360, 60}, Tr(caption), 38.0f).alignment = TextAlign::Left;
        FlatButton(box, name + "Down", {70, y}, {80, 70}, "-", 48.0f)
            .Bind(ctrl, &SoundPanelCtrl::OnPanelClick, down);
        FlatButton(box, name + "Up", {310, y}, {80, 70}, "+", 48.0f)
            .Bind(ctrl, &SoundPanelCtrl::OnPanelClick, up);
        return &Label(box, name + "Value", {190, y}, {160, 60}, "", 38.0f, palette::overlay::gold);
    };
    ctrl.txtMusic = row("music", 90, "MUSIC|MÚSICA|MÚSICA", MUSIC_DOWN, MUSIC_UP);
    ctrl.txtEffects = row("effects", 0, "EFFECTS|EFEITOS|EFECTOS", EFFECTS_DOWN, EFFECTS_UP);
    Button& muteSwitch = FlatButton(box, "mute", {0, -100}, {560, 76}, "", 36.0f);
    muteSwitch.Bind(ctrl, &SoundPanelCtrl::OnPanelClick, MUTE);
    // Child 1 is the caption, since panel_kit::FlatButton adds the face first; changing that order
    // there would break this lookup. The text is left empty above because it depends on the mute
    // state.
    ctrl.txtMute = muteSwitch.GetNode().Child(1).GetComponent<Text>();
    Button& close = FlatButton(box, "close", {0, -196}, {300, 76}, Tr("CLOSE|FECHAR|CERRAR"), 36.0f);
    close.Bind(ctrl, &SoundPanelCtrl::OnPanelClick, CLOSE);
    close.keys = {Key::Escape, Key::F2};
    panel.SetActive(false);

    // Runs last, when all the labels exist: the stored settings reach the sound levels before the
    // first click, and Refresh replaces the empty texts even though the panel is hidden.
    ctrl.settings_ = PlayerSettings::Current();
    if (ctrl.levels) ctrl.settings_.ApplyTo(*ctrl.levels);
    ctrl.Refresh();
    return ctrl;
}

bool SoundPanelCtrl::PanelOpen() const {
    return panel && panel->ActiveSelf();
}

void SoundPanelCtrl::OnSpeakerClick() {
    settings_.muted = !settings_.muted;
    Apply();
}

// Toggles, so the gear can close the panel as well as open it.
void SoundPanelCtrl::OnGearClick() {
    if (panel) panel->SetActive(!panel->ActiveSelf());
    Refresh();
}

void SoundPanelCtrl::OnPanelClick(int32_t id) {
    // The clamp keeps a volume within 0..100 whatever the step: a press on plus at 100 leaves it
    // at 100.
    auto step = [](int32_t& volume, int32_t by) { volume = std::clamp(volume + by, 0, 100); };
    switch (id) {
        case MUSIC_DOWN:
            step(settings_.musicVolume, -VOLUME_STEP);
            break;
        case MUSIC_UP:
            step(settings_.musicVolume, VOLUME_STEP);
            break;
        case EFFECTS_DOWN:
            step(settings_.effectsVolume, -VOLUME_STEP);
            break;
        case EFFECTS_UP:
            step(settings_.effectsVolume, VOLUME_STEP);
            break;
        case MUTE:
            settings_.muted = !settings_.muted;
            break;
        case CLOSE:
            if (panel) panel->SetActive(false);
            // Returns without Apply: each earlier click has already been saved, so closing has
            // nothing to store and nothing to undo.
            return;
        default:
            return;
    }
    Apply();
}

void SoundPanelCtrl::Apply() {
    // Quick spin is changed at the tables meanwhile: keep what the store has for it.
    PlayerSettings stored = PlayerSettings::Current();
    // Only the three sound fields are copied over the fresh read. If quick spin was turned on
    // after settings_ was loaded, settings_ still says false while stored says true, and saving
    // settings_ directly would turn it off again. Without a store the read gives the defaults and
    // the save does nothing, but the sound choices still hold for this run.
    stored.muted = settings_.muted;
    stored.musicVolume = settings_.musicVolume;
    stored.effectsVolume = settings_.effectsVolume;
    stored.SaveCurrent();
    // Takes over the quick spin value just read, too, so the copy here matches what was saved.
    settings_ = stored;
    if (levels) settings_.ApplyTo(*levels);
    Refresh();
}

void SoundPanelCtrl::Refresh() {
    if (speakerWaves) speakerWaves->SetActive(!settings_.muted);
    if (speakerCross) speakerCross->SetActive(settings_.muted);
    if (txtMusic) txtMusic->text = std::to_string(settings_.musicVolume) + "%";
    if (txtEffects) txtEffects->text = std::to_string(settings_.effectsVolume) + "%";
    // Translated anew on each call, unlike the row captions, which are translated once in Install.
    if (txtMute)
        txtMute->text = settings_.muted ? Tr("SOUND OFF (M)|SOM DESLIGADO (M)|SONIDO APAGADO (M)")
                                        : Tr("SOUND ON (M)|SOM LIGADO (M)|SONIDO ENCENDIDO (M)");
}
