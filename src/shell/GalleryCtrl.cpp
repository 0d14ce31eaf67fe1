/*
 * Builds and runs a scene for browsing the sprites and sounds the game has loaded. Build lays out
 * a fixed set of tiles, sound rows and buttons once; Start reads the name lists and fills them.
 * Paging does not create nodes: it changes a page number, and ShowSprites or ShowSounds puts other
 * names into the same tiles or rows and hides the spare ones. A routine steps through the slices
 * of sheets, and the title is rewritten whenever something it shows changes.
 */
#include "shell/GalleryCtrl.h"

#include <algorithm>

#include "scene/AudioSource.h"
#include "scene/Button.h"
#include "scene/Image.h"
#include "scene/Layout.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/SoundBank.h"
#include "scene/SpriteStore.h"
#include "scene/Text.h"
#include "theme/Palette.h"

namespace {
using layout::Label;
using layout::Solid;
// The box a picture is scaled to fit, inside the 200 by 220 tile and above its two lines of text.
constexpr float kPictureWidth = 184.0f;
constexpr float kPictureHeight = 158.0f;

// Makes a coloured box with a caption that calls a GalleryCtrl method when pressed. The type of op
// decides at compile time which Bind is used; for handlers without a parameter, such as OnQuit,
// arg is ignored.
template <class Op>
Button& MakeButton(Node& parent, GalleryCtrl& ctrl, const std::string& name, Vec2 at, Vec2 size,
                   const std::string& caption, Op op, int32_t arg) {
    Node& n = Solid(parent, name, at, size, palette::gallery::button);
    // The caption has to stay the first child: Build reaches it as Child(0) to change its font
    // size and to keep it for the sound names.
    Label(n, "label", {}, size, caption, 24.0f);
    auto& button = n.AddComponent<Button>();
    if constexpr (std::is_same_v<Op, void (GalleryCtrl::*)(int32_t)>) {
        button.Bind(ctrl, op, arg);
    } else {
        button.Bind(ctrl, op);
    }
    return button;
}

int32_t Pages(std::size_t count, int32_t perPage) {
    // Rounds up: 25 items at 12 per page give (25 + 11) / 12 = 3 pages. An empty list still counts
    // as one page, which keeps the paging handlers from taking a remainder by zero.
    return std::max<int32_t>(1, (static_cast<int32_t>(count) + perPage - 1) / perPage);
}
}  // namespace

void GalleryCtrl::Register(SceneManager& manager, std::string folderLabel) {
    // The builder owns its copy of the label, since it runs after Register has returned.
    manager.RegisterBuilder("Gallery", [label = std::move(folderLabel)](Node& root) { Build(root, label); });
}

void GalleryCtrl::Build(Node& root, const std::string& folderLabel) {
    Solid(root, "background", {}, {1920, 1080}, palette::gallery::background);
    Node& holder = root.AddChild("gallery");
    auto& ctrl = holder.AddComponent<GalleryCtrl>();
    ctrl.folderLabel_ = folderLabel;
    // Two sources, so that a clip played once does not replace the one that is looping.
    ctrl.oneShot_ = &holder.AddComponent<AudioSource>();
    ctrl.loop_ = &holder.AddComponent<AudioSource>();
    ctrl.title_ = &Label(holder, "title", {0, 510}, {1880, 50}, "", 30.0f);
    // Shares the area of the tiles; ShowSprites gives it text when there are no sprites and every
    // tile is hidden.
    ctrl.empty_ = &Label(holder, "empty", {-210, 0}, {1400, 60}, "", 34.0f, palette::gallery::dim);

    Node& grid = holder.AddChild("sprites");
    for (int32_t i = 0; i < TILES; ++i) {
        // Tiles fill row by row from the top left. y grows upwards, so a lower row has a smaller
        // y: column 1 of row 1 sits at (-845 + 210, 378 - 228) = (-635, 150). The steps leave gaps
        // of 10 and 8 between tiles.
        const int32_t col = i % COLUMNS;
        const int32_t row = i / COLUMNS;
        Tile tile;
        tile.node =
            &Solid(grid, "tile" + std::to_string(i),
                   {-845.0f + 210.0f * static_cast<float>(col), 378.0f - 228.0f * static_cast<float>(row)},
                   {200, 220}, palette::gallery::tile);
        tile.pictureNode = &tile.node->AddChild("picture");
        tile.pictureNode->localPosition = {0, 22};
        tile.picture = &tile.pictureNode->AddComponent<Image>();
        tile.name = &Label(*tile.node, "name", {0, -76}, {196, 26}, "", 20.0f);
        tile.detail = &Label(*tile.node, "detail", {0, -98}, {196, 20}, "", 15.0f, palette::gallery::dim);
        // Pushed in order, so tiles_[i] is the i-th place on the page; ShowSprites relies on this.
        ctrl.tiles_.push_back(tile);
    }

    Node& sounds = holder.AddChild("sounds");
    Label(sounds, "heading", {745, 456}, {370, 40}, "Sounds", 28.0f);
    for (int32_t k = 0; k < SOUND_ROWS; ++k) {
        const float y = 398.0f - 60.0f * static_cast<float>(k);
        ClipRow row;
        row.node = &sounds.AddChild("clip" + std::to_string(k));
        // The row number k is bound to the button, not a sound. The handlers add the current page
        // when pressed, so the buttons need no new binding after paging.
        Button& play =
            MakeButton(*row.node, ctrl, "play", {704, y}, {288, 52}, "", &GalleryCtrl::OnPlayClip, k);
        // The play button's caption doubles as the row's sound name, which ShowSounds fills in.
        row.label = play.GetNode().Child(0).GetComponent<Text>();
        row.label->fontSize = 20.0f;
        MakeButton(*row.node, ctrl, "loop", {893, y}, {78, 52}, "loop", &GalleryCtrl::OnLoopClip, k)
            .GetNode()
            .Child(0)
            .GetComponent<Text>()
            ->fontSize = 20.0f;
        ctrl.clipRows_.push_back(row);
    }

    Node& bar = holder.AddChild("bar");
    // Bar buttons are 244 wide and their centres 260 apart, which leaves 16 between neighbours.
    // The left and right arrow keys turn the sprite pages; sound pages have no key.
    const Vec2 size{244, 64};
    MakeButton(bar, ctrl, "spritesBack", {-800, -488}, size, "\u25C0 Sprites", &GalleryCtrl::OnSpritePage, -1)
        .keys = {Key::Left};
    MakeButton(bar, ctrl, "spritesNext", {-540, -488}, size, "Sprites \u25B6", &GalleryCtrl::OnSpritePage, 1)
        .keys = {Key::Right};
    MakeButton(bar, ctrl, "soundsBack", {-280, -488}, size, "\u25C0 Sounds", &GalleryCtrl::OnSoundPage, -1);
    MakeButton(bar, ctrl, "soundsNext", {-20, -488}, size, "Sounds \u25B6", &GalleryCtrl::OnSoundPage, 1);
    MakeButton(bar, ctrl, "stopLoop", {240, -488}, size, "Stop loop", &GalleryCtrl::OnStopLoop, 0);
    MakeButton(bar, ctrl, "quit", {800, -488}, size, "Quit (Esc)", &GalleryCtrl::OnQuit, 0).keys = {
        Key::Escape};
}

void GalleryCtrl::Start() {
    SceneManager& manager = *GetNode().Manager();
    // Both lists must be read before ShowSprites, because it ends in UpdateTitle, which counts the
    // sounds as well.
    spriteNames_ = manager.Sprites().Names();
    soundNames_ = manager.Sounds().Names();
    ShowSprites();
    ShowSounds();
    StartRoutine(AnimateRoutine());
}

int32_t GalleryCtrl::SpritePageCount() const {
    return Pages(spriteNames_.size(), TILES);
}
int32_t GalleryCtrl::SoundPageCount() const {
    return Pages(soundNames_.size(), SOUND_ROWS);
}

std::string GalleryCtrl::TileName(int32_t index) const {
    // at() throws for an index outside the tiles. A hidden tile still holds the name from an
    // earlier page, so its text is not returned.
    const Tile& tile = tiles_.at(static_cast<std::size_t>(index));
    return tile.node->ActiveSelf() ? tile.name->text : std::string();
}

void GalleryCtrl::OnSpritePage(int32_t step) {
    // Wraps at both ends. The remainder of a negative step is negative or zero in C++, so the page
    // count is added before the last remainder: from page 0 of 3 with step -1, (0 - 1 + 3) % 3 =
    // 2.
    spritePage_ = (spritePage_ + step % SpritePageCount() + SpritePageCount()) % SpritePageCount();
    ShowSprites();
}

void GalleryCtrl::OnSoundPage(int32_t step) {
    // Wraps like the sprite pages. A looping clip plays on, since it is remembered by name and not
    // by row.
    soundPage_ = (soundPage_ + step % SoundPageCount() + SoundPageCount()) % SoundPageCount();
    ShowSounds();
}

void GalleryCtrl::OnPlayClip(int32_t row) {
    const auto index = static_cast<std::size_t>(soundPage_ * SOUND_ROWS + row);
    // The last page may have fewer sounds than rows. The test on row is needed too: on a later
    // page, row -1 would give a valid index, the last sound of the page before.
    if (row < 0 || index >= soundNames_.size()) return;
    oneShot_->PlayOneShot(GetNode().Manager()->Sounds().Get(soundNames_[index]), 1.0f);
}

void GalleryCtrl::OnLoopClip(int32_t row) {
    const auto index = static_cast<std::size_t>(soundPage_ * SOUND_ROWS + row);
    if (row < 0 || index >= soundNames_.size()) return;
    // A second press on the looping clip stops it. If the source is no longer playing, the press
    // starts it again.
    if (looping_ == soundNames_[index] && loop_->IsPlaying()) {
        OnStopLoop();
        return;
    }
    loop_->clip = GetNode().Manager()->Sounds().Get(soundNames_[index]);
    loop_->loop = true;
    loop_->volume = 1.0f;
    loop_->Play();
    looping_ = soundNames_[index];
    UpdateTitle();
}

void GalleryCtrl::OnStopLoop() {
    loop_->Stop();
    // An empty name means that nothing loops, and drops that part from the title.
    looping_.clear();
    UpdateTitle();
}

void GalleryCtrl::OnQuit() {
    GetNode().Manager()->RequestQuit();
}

void GalleryCtrl::UpdateTitle() {
    // Pages are counted from 0 inside and shown from 1. The page shown is the sprite page, so
    // ShowSounds has no need to refresh the title.
    title_->text = "Asset gallery \u00B7 " + folderLabel_ + " \u00B7 " + std::to_string(spriteNames_.size()) +
                   " sprites, page " + std::to_string(spritePage_ + 1) + "/" +
                   std::to_string(SpritePageCount()) + " \u00B7 " + std::to_string(soundNames_.size()) +
                   " sounds" + (looping_.empty() ? std::string() : " \u00B7 looping " + looping_);
}

void GalleryCtrl::ShowSlice(Tile& tile, int32_t slice) {
    if (tile.slices.empty()) return;
    // All tiles share one running step; the remainder fits it to the sheet's own length, so step 7
    // shows slice 1 of 3.
    const Sprite& s = tile.slices[static_cast<std::size_t>(slice) % tile.slices.size()];
    tile.picture->sprite = s;
    // A size of zero would divide by zero below, so each side counts as at least 1.
    const float w = static_cast<float>(std::max(1, s.rect.w));
    const float h = static_cast<float>(std::max(1, s.rect.h));
    // The smaller factor keeps the proportions within the box: 368 by 158 gives min(0.5, 1) and is
    // shown at 184 by 79. Small pictures are enlarged in the same way.
    const float fit = std::min(kPictureWidth / w, kPictureHeight / h);
    tile.pictureNode->size = {w * fit, h * fit};
}

void GalleryCtrl::ShowSprites() {
    SpriteStore& store = GetNode().Manager()->Sprites();
    empty_->text = spriteNames_.empty() ? "No sprites in the asset folder" : "";
    for (int32_t i = 0; i < TILES; ++i) {
        Tile& tile = tiles_[static_cast<std::size_t>(i)];
        const auto index = static_cast<std::size_t>(spritePage_ * TILES + i);
        tile.node->SetActive(index < spriteNames_.size());
        // A hidden tile keeps its old name and slices, which is why TileName and AnimateRoutine
        // ask whether the tile is active.
        if (index >= spriteNames_.size()) continue;
        const std::string& name = spriteNames_[index];
        tile.name->text = name;
        tile.slices = store.Sheet(name);
        // Clears the picture from the previous page, which would otherwise stay visible above a
        // name that cannot be loaded.
        tile.picture->sprite = {};
        if (tile.slices.empty()) {
            tile.detail->text = "cannot be loaded";
            continue;
        }
        // The size shown for a sheet is that of its first slice.
        const PixelRect& r = tile.slices.front().rect;
        const std::string size = std::to_string(r.w) + "\u00D7" + std::to_string(r.h);
        tile.detail->text = store.IsSheet(name) ? "sheet \u00B7 " + std::to_string(tile.slices.size()) +
                                                      " slices \u00B7 " + size
                                                : size;
        // Starts at the current step instead of slice 0, so a newly shown sheet is in time with
        // the next tick.
        ShowSlice(tile, sliceStep_);
    }
    UpdateTitle();
}

void GalleryCtrl::ShowSounds() {
    for (int32_t k = 0; k < SOUND_ROWS; ++k) {
        ClipRow& row = clipRows_[static_cast<std::size_t>(k)];
        const auto index = static_cast<std::size_t>(soundPage_ * SOUND_ROWS + k);
        // Rows past the end of the list are hidden, which also hides their play and loop buttons.
        row.node->SetActive(index < soundNames_.size());
        if (index < soundNames_.size()) row.label->text = soundNames_[index];
    }
}

Routine GalleryCtrl::AnimateRoutine() {
    // Runs without an end of its own; the wait hands control back between steps. Start launches it
    // once, and paging leaves it running because it reads the tiles afresh on each tick.
    for (;;) {
        co_await WaitSeconds(SLICE_SECONDS);
        ++sliceStep_;
        // Single pictures are skipped, as they have nothing to step through and ShowSprites has
        // already placed them.
        for (Tile& tile : tiles_)
            if (tile.node->ActiveSelf() && tile.slices.size() > 1) ShowSlice(tile, sliceStep_);
    }
}
