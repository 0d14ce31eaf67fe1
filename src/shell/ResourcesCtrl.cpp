/*
 * Fills the per-machine picture holders from the sprite store, by asset names that are built or
 * written out here. ResourcesCtrl::Load makes the four holders, then calls each one's base loader
 * and after it the bonus loaders. Small helpers do the shared work: numbered names into fixed
 * arrays, slices out of a sheet, and creating a bonus set once. LoadBonus06 is left out of that
 * run for both game02 and game03, so `bonus06` is still null when Load returns.
 */
#include "shell/ResourcesCtrl.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "scene/SpriteStore.h"

namespace {

// "AB" + 7 -> "AB07".
std::string TwoDigits(const char* prefix, std::size_t k) {
    // The zero is added below ten only: 12 gives "AB12", and 100 would give three digits.
    return prefix + std::string(k < 10 ? "0" : "") + std::to_string(k);
}

// array[i] = one prefix + kk for k = first .. first + size - 1.
template <std::size_t N>
void LoadNumbered(SpriteStore& store, std::array<Sprite, N>& out, const char* prefix, std::size_t first) {
    // The array's size sets how many names are asked for, so resizing a member in the header
    // changes which assets are read. With N = 13 and first = 13, prefix "M" reads "M13" to "M25".
    for (std::size_t i = 0; i < N; ++i)
        out[i] = store.One(TwoDigits(prefix, first + i));
}

// Slice `index` of a sheet, or an empty sprite (logged) when the sheet is short.
Sprite SliceOrEmpty(const std::vector<Sprite>& sheet, std::size_t index, const std::string& name) {
    // The bounds check keeps a sheet with missing slices from being read past its end; the caller
    // gets an empty sprite and carries on.
    if (index < sheet.size()) return sheet[index];
    Log::Write("Sheet " + name + " has too few slices: " + std::to_string(sheet.size()));
    return {};
}

// True only when the set was made by this call. Callers fill the set on true, so a repeated call
// leaves the sprites already there alone.
template <class Set>
bool Create(std::unique_ptr<Set>& set) {
    if (set) return false;
    set = std::make_unique<Set>();
    return true;
}

// The array sizes give "AB01" to "AB15" and "ANB01" to "ANB37". Both game02 and game03 fill their
// own copy through here.
void LoadRevealSet(SpriteStore& store, Resources02Bonus03& set) {
    LoadNumbered(store, set.icons, "AB", 1);
    LoadNumbered(store, set.bobble, "ANB", 1);
}

// Ten sheets, "_BALL0" to "_BALL9", give six slices each. Slices past the sixth are ignored, and a
// sheet of four logs two lines and leaves numbers[n][4] and [5] empty. The other sheets are kept
// whole, at whatever length they have.
void LoadPoolSet(SpriteStore& store, Resources02Bonus06& set) {
    for (std::size_t n = 0; n < set.numbers.size(); ++n) {
        const std::string name = "_BALL" + std::to_string(n);
        const std::vector<Sprite> sheet = store.Sheet(name);
        for (std::size_t i = 0; i < set.numbers[n].size(); ++i)
            set.numbers[n][i] = SliceOrEmpty(sheet, i, name);
    }
    set.spin = store.Sheet("_BALL_M");
    set.dude = store.Sheet("_PLAYER");
    set.club = store.Sheet("_TACO");
    set.triangle = store.Sheet("_BALLS");
    set.table = store.Sheet("_MESA");
}

}  // namespace

// `loaded` is set before the sprites are fetched, so a later call does nothing even if some of
// them came back empty.
void ResourceGame1::Load(SpriteStore& store) {
    if (loaded) return;
    loaded = true;
    LoadNumbered(store, icons, "g1ic", 1);
    // Order matters to readers of the array: index 0 is grey, index 1 yellow.
    backsBlink = {store.One("backgrey"), store.One("backyellow")};
    LoadNumbered(store, spins, "sa", 1);
    LoadNumbered(store, spins2, "sb", 1);
}

void ResourceGame2::Load(SpriteStore& store) {
    if (loaded) return;
    loaded = true;
    icons = store.Sheet("g2Icons");
    // Only this holder's vector is turned round: with ten slices, slice 9 becomes icons[0] and
    // slice 0 icons[9].
    std::reverse(icons.begin(), icons.end());
    spins = store.Sheet("g2Spin");
    senaBall = store.Sheet("bolas");
}

void ResourceGame2::LoadBonus01(SpriteStore& store) {
    if (Create(bonus01)) bonus01->icons = store.Sheet("_MOR");
}

void ResourceGame2::LoadBonus02(SpriteStore& store) {
    if (!Create(bonus02)) return;
    bonus02->icons1 = store.Sheet("_AN1");
    bonus02->icons2 = store.Sheet("_AN2");
}

void ResourceGame2::LoadBonus03(SpriteStore& store) {
    if (Create(bonus03)) LoadRevealSet(store, *bonus03);
}

// Nothing is fetched; the set is created so that `bonus04` is not null.
void ResourceGame2::LoadBonus04(SpriteStore&) {
    Create(bonus04);
}

void ResourceGame2::LoadBonus05(SpriteStore& store) {
    if (Create(bonus05)) bonus05->dices = store.Sheet("dices2");
}

void ResourceGame2::LoadBonus06(SpriteStore& store) {
    if (Create(bonus06)) LoadPoolSet(store, *bonus06);
}

void ResourceGame2::LoadBonus07(SpriteStore& store) {
    if (!Create(bonus07)) return;
    bonus07->numbers = store.Sheet("_N_B5");
    bonus07->tiger = store.Sheet("_B5");
}

void ResourceGame3::Load(SpriteStore& store) {
    if (loaded) return;
    loaded = true;
    LoadNumbered(store, icons, "icon", 1);
    backsBlink = {store.One("backgrey"), store.One("backyellow")};
    // These names count from 0 without padding, "TI0" to "TI9", so LoadNumbered does not fit them.
    for (std::size_t i = 0; i < spins.size(); ++i)
        spins[i] = store.One("TI" + std::to_string(i));
}

void ResourceGame3::LoadBonus01(SpriteStore& store) {
    if (!Create(bonus01)) return;
    LoadNumbered(store, bonus01->icons, "M", 1);
    // The win pictures continue the numbering of the icons: "M01" to "M12" go to `icons`, "M13" to
    // "M25" to `win`. Changing the size of `icons` therefore means changing this start number too.
    LoadNumbered(store, bonus01->win, "M", 13);
    LoadNumbered(store, bonus01->lose, "MI", 1);
}

void ResourceGame3::LoadBonus02(SpriteStore& store) {
    if (!Create(bonus02)) return;
    LoadNumbered(store, bonus02->icons, "CAL", 1);
    LoadNumbered(store, bonus02->bobble, "AN", 1);
}

void ResourceGame3::LoadBonus03(SpriteStore& store) {
    if (Create(bonus03)) LoadRevealSet(store, *bonus03);
}

void ResourceGame3::LoadBonus04(SpriteStore&) {
    Create(bonus04);
}

void ResourceGame3::LoadBonus05(SpriteStore& store) {
    if (Create(bonus05)) bonus05->dices = store.Sheet("dices2");
}

void ResourceGame3::LoadBonus06(SpriteStore& store) {
    if (Create(bonus06)) LoadPoolSet(store, *bonus06);
}

void ResourceGame4::Load(SpriteStore& store) {
    if (loaded) return;
    loaded = true;
    const std::vector<Sprite> sheet = store.Sheet("g4icons");
    for (std::size_t i = 1; i <= spins.size(); ++i)
        spins[i - 1] = store.One("jtu_0" + std::to_string(i));
    // Seven icons of ten slices need a sheet of 70. With 65 slices, icons[6][5] to icons[6][9]
    // stay empty and five lines are logged.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        for (std::size_t j = 0; j < icons[i].size(); ++j)
            icons[i][j] = SliceOrEmpty(sheet, i * 10 + j, "g4icons");
    }
}

void ResourceGame4::LoadBonus01(SpriteStore& store) {
    if (!Create(bonus01)) return;
    // Names count from 1 and the array from 0, hence k - 1. The bound 5 must match the array size
    // in the header.
    for (std::size_t k = 1; k <= 5; ++k)
        bonus01->horses[k - 1] = store.Sheet("cavalo" + std::to_string(k));
}

void ResourceGame4::LoadBonus02(SpriteStore& store) {
    if (!Create(bonus02)) return;
    for (std::size_t k = 1; k <= 5; ++k) {
        bonus02->horses[k - 1] = store.Sheet("b2Wait_" + std::to_string(k));
        bonus02->blow[k - 1] = store.Sheet("b2Open_" + std::to_string(k));
    }
}

// New holders start with `loaded` false and no bonus sets, so a second call really loads again. It
// also destroys the previous holders, and pointers or references into them stop being valid.
int32_t ResourcesCtrl::Load(SpriteStore& store) {
    game01 = std::make_unique<ResourceGame1>();
    game02 = std::make_unique<ResourceGame2>();
    game03 = std::make_unique<ResourceGame3>();
    game04 = std::make_unique<ResourceGame4>();
    game01->Load(store);
    game02->Load(store);
    game02->LoadBonus01(store);
    game02->LoadBonus02(store);
    game02->LoadBonus03(store);
    game02->LoadBonus04(store);
    game02->LoadBonus05(store);
    game02->LoadBonus07(store);
    game03->Load(store);
    game03->LoadBonus01(store);
    game03->LoadBonus02(store);
    game03->LoadBonus03(store);
    game03->LoadBonus04(store);
    game03->LoadBonus05(store);
    game04->Load(store);
    game04->LoadBonus01(store);
    game04->LoadBonus02(store);
    return 0;
}
