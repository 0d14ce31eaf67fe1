#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scene/Behaviour.h"
#include "scene/Sprite.h"

class AudioSource;
class Image;
class Node;
class SceneManager;
class Text;

// The asset gallery ("Gallery" scene): every sprite and sheet of the asset folder by name, a page at a
// time (sheets cycle through their slices), and a list of every clip with a button to play it once and
// one to loop it. Our tool for reviewing generated art and sound.
class GalleryCtrl : public Behaviour {
  public:
    static constexpr int32_t COLUMNS = 7;
    static constexpr int32_t ROWS = 4;
    static constexpr int32_t TILES = COLUMNS * ROWS;
    static constexpr int32_t SOUND_ROWS = 14;
    static constexpr float SLICE_SECONDS = 0.25f;

    // Registers the "Gallery" scene; `folderLabel` names the asset folder in the title.
    static void Register(SceneManager& manager, std::string folderLabel);
    // Builds the gallery's nodes under `root` (the scene builder).
    static void Build(Node& root, const std::string& folderLabel);

    // Reads the names in the stores and shows the first pages.
    void Start() override;

    // Bound to the paging buttons: step -1 or +1 page (wrapping).
    void OnSpritePage(int32_t step);
    void OnSoundPage(int32_t step);
    // Bound to the clip rows: play row's clip once / loop it (a second press on the looping row stops it).
    void OnPlayClip(int32_t row);
    void OnLoopClip(int32_t row);
    void OnStopLoop();
    void OnQuit();

    int32_t SpritePage() const { return spritePage_; }
    int32_t SpritePageCount() const;
    int32_t SoundPage() const { return soundPage_; }
    int32_t SoundPageCount() const;
    // The sprite name shown on tile `index` of the page ("" when the tile is hidden).
    std::string TileName(int32_t index) const;

  private:
    struct Tile {
        Node* node = nullptr;
        Node* pictureNode = nullptr;
        Image* picture = nullptr;
        Text* name = nullptr;
        Text* detail = nullptr;
        std::vector<Sprite> slices;
    };
    struct ClipRow {
        Node* node = nullptr;
        Text* label = nullptr;
    };

    Routine AnimateRoutine();
    void ShowSprites();
    void ShowSounds();
    void UpdateTitle();
    void ShowSlice(Tile& tile, int32_t slice);

    std::vector<Tile> tiles_;
    std::vector<ClipRow> clipRows_;
    std::vector<std::string> spriteNames_;
    std::vector<std::string> soundNames_;
    std::string folderLabel_;
    Text* title_ = nullptr;
    Text* empty_ = nullptr;
    AudioSource* oneShot_ = nullptr;
    AudioSource* loop_ = nullptr;
    std::string looping_;
    int32_t spritePage_ = 0;
    int32_t soundPage_ = 0;
    int32_t sliceStep_ = 0;
};
