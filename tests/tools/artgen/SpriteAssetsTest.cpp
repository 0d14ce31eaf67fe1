// Every sprite and sheet the resource loaders ask for must be in the asset folder, with at least the
// slices its reader indexes, and every slice inside its picture.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
const std::string kSprites = std::string(REELHOUSE_ASSET_DIR) + "/sprites/";

struct Need {
    std::string name;
    int minSlices;  // 0: a single sprite
};

std::string Num(const char* prefix, int k, bool twoDigits) {
    char buf[32];
    std::snprintf(buf, sizeof buf, twoDigits ? "%s%02d" : "%s%d", prefix, k);
    return buf;
}

std::vector<Need> Needs() {
    std::vector<Need> n;
    auto series = [&](const char* prefix, int first, int last, bool twoDigits, int slices = 0) {
        for (int k = first; k <= last; ++k)
            n.push_back({Num(prefix, k, twoDigits), slices});
    };
    // Classic.
    series("g1ic", 1, 6, true);
    series("sa", 1, 6, true);
    series("sb", 1, 6, true);
    n.push_back({"backgrey", 0});
    n.push_back({"backyellow", 0});
    // Amazon.
    n.push_back({"g2Icons", 10});
    n.push_back({"g2Spin", 1});
    n.push_back({"bolas", 92});
    n.push_back({"_MOR", 9});
    n.push_back({"_AN1", 2});
    n.push_back({"_AN2", 2});
    series("AB", 1, 15, true);
    series("ANB", 1, 37, true);
    n.push_back({"dices2", 72});
    series("_BALL", 0, 9, false, 6);
    for (const char* s : {"_BALL_M", "_PLAYER", "_TACO", "_BALLS", "_MESA"})
        n.push_back({s, 1});
    n.push_back({"_N_B5", 10});
    n.push_back({"_B5", 4});
    // Halloween.
    series("icon", 1, 10, true);
    series("TI", 0, 9, false);
    series("M", 1, 25, true);
    series("MI", 1, 12, true);
    series("CAL", 1, 16, true);
    series("AN", 1, 9, true);
    // Turf.
    n.push_back({"g4icons", 70});
    series("jtu_", 1, 5, true);
    series("cavalo", 1, 5, false, 11);
    series("b2Wait_", 1, 5, false, 1);
    series("b2Open_", 1, 5, false, 15);
    return n;
}

struct Slice {
    int x, y, w, h;
};

std::vector<Slice> ReadSlices(const std::string& path) {
    std::vector<Slice> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        Slice s{};
        if (ls >> s.x >> s.y >> s.w >> s.h) out.push_back(s);
    }
    return out;
}

int SliceCount(const std::string& name) {
    return static_cast<int>(ReadSlices(kSprites + name + ".slices").size());
}

// How golden a tile (a picture or one slice of a sheet) is: min(red, green) - blue of the mean colour of a
// strip just inside its top rim, above the picture on it.
double Goldness(const std::string& name, int slice) {
    cairo_surface_t* img = cairo_image_surface_create_from_png((kSprites + name + ".png").c_str());
    if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(img);
        return -1;
    }
    Slice r{0, 0, cairo_image_surface_get_width(img), cairo_image_surface_get_height(img)};
    if (slice >= 0) r = ReadSlices(kSprites + name + ".slices").at(static_cast<size_t>(slice));
    const unsigned char* data = cairo_image_surface_get_data(img);
    const int stride = cairo_image_surface_get_stride(img);
    double sr = 0, sg = 0, sb = 0, sa = 0;
    for (int y = r.y + r.h * 95 / 1000; y < r.y + r.h * 125 / 1000; ++y) {
        for (int x = r.x + r.w * 15 / 100; x < r.x + r.w * 85 / 100; ++x) {
            uint32_t px;
            std::memcpy(&px, data + static_cast<ptrdiff_t>(y) * stride + static_cast<ptrdiff_t>(x) * 4, 4);
            sa += (px >> 24) & 0xFF;
            sr += (px >> 16) & 0xFF;
            sg += (px >> 8) & 0xFF;
            sb += px & 0xFF;
        }
    }
    cairo_surface_destroy(img);
    return sa > 0 ? (std::min(sr, sg) - sb) / sa : -1;
}
// One sprite or sheet picture, read once; alpha of its pixels.
class Png {
  public:
    explicit Png(const std::string& name)
        : img_(cairo_image_surface_create_from_png((kSprites + name + ".png").c_str())) {}
    ~Png() { cairo_surface_destroy(img_); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;

    bool Ok() const { return cairo_surface_status(img_) == CAIRO_STATUS_SUCCESS; }
    Slice Whole() const {
        return {0, 0, cairo_image_surface_get_width(img_), cairo_image_surface_get_height(img_)};
    }
    int Alpha(int x, int y) const {
        uint32_t px;
        std::memcpy(&px,
                    cairo_image_surface_get_data(img_) +
                        static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(img_) +
                        static_cast<ptrdiff_t>(x) * 4,
                    4);
        return static_cast<int>((px >> 24) & 0xFF);
    }

    // How many pixels of the rectangle pass `test(x, y, alpha)`.
    template <class Test>
    int Count(const Slice& r, Test test) const {
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                n += test(x, y, Alpha(x, y)) ? 1 : 0;
        return n;
    }

  private:
    cairo_surface_t* img_;
};

// The rectangles of a picture: each slice of a sheet, or the whole of a single sprite.
std::vector<Slice> Rects(const std::string& name, const Png& png) {
    if (!std::filesystem::exists(kSprites + name + ".slices")) return {png.Whole()};
    return ReadSlices(kSprites + name + ".slices");
}
}  // namespace

TEST(SpriteAssets, PicturesThatHideWhatIsBehindThemAreOpaqueEdgeToEdge) {
    // The Turf cells fill the reel window (the course must not show between them), as do the spinning
    // strips; the hedge past the race's finish hides the horses that have finished.
    std::vector<std::string> names = {"g4icons", "g4RaceRunOut"};
    for (int k = 1; k <= 5; ++k)
        names.push_back(Num("jtu_", k, true));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Png png(name);
        ASSERT_TRUE(png.Ok());
        int seeThroughSlices = 0;
        for (const Slice& r : Rects(name, png))
            seeThroughSlices += png.Count(r, [](int, int, int alpha) { return alpha < 255; }) > 0 ? 1 : 0;
        EXPECT_EQ(seeThroughSlices, 0) << "slices with see-through pixels";
    }
}

TEST(SpriteAssets, GlowsFadeOutInsideTheirPicture) {
    // A halo cut by the picture's edge shows as a square around the mark.
    for (const char* name : {"g2BonusMark", "g3BonusMark"}) {
        SCOPED_TRACE(name);
        const Png png(name);
        ASSERT_TRUE(png.Ok());
        const Slice r = png.Whole();
        const auto lit = [](int, int, int alpha) { return alpha > 2; };
        int edge = 0;
        for (const Slice& line :
             {Slice{0, 0, r.w, 1}, Slice{0, r.h - 1, r.w, 1}, Slice{0, 0, 1, r.h}, Slice{r.w - 1, 0, 1, r.h}})
            edge += png.Count(line, lit);
        EXPECT_EQ(edge, 0) << "pixels lit on the picture's edge";
    }
}

TEST(SpriteAssets, TheLilyPadsNotchEndsAtItsRim) {
    // Every frog picture sits on a pad: an ellipse of radii 0.4 x 0.12 of the picture around
    // (0.5, 0.78), notched on its right. Around the notch's tip nothing is painted outside the pad.
    for (const char* name : {"_AN1", "_AN2"}) {
        SCOPED_TRACE(name);
        const Png png(name);
        ASSERT_TRUE(png.Ok());
        const Slice r = Rects(name, png).at(0);  // sitting: the frog stays clear of the tip
        const double cx = r.x + r.w * 0.5, cy = r.y + r.h * 0.78, rx = r.w * 0.4 + 1, ry = r.h * 0.12 + 1;
        const Slice tip{static_cast<int>(cx + r.w * 0.3), static_cast<int>(cy - r.h * 0.05),
                        r.x + r.w - static_cast<int>(cx + r.w * 0.3), static_cast<int>(r.h * 0.1)};
        const int outside = png.Count(tip, [&](int x, int y, int alpha) {
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            return u * u + v * v > 1.0 && alpha > 8;
        });
        EXPECT_EQ(outside, 0) << "pixels painted past the pad's rim";
    }
}

TEST(SpriteAssets, EveryLoadedNameExistsWithEnoughSlices) {
    for (const Need& need : Needs()) {
        SCOPED_TRACE(need.name);
        const std::string png = kSprites + need.name + ".png";
        cairo_surface_t* img = cairo_image_surface_create_from_png(png.c_str());
        ASSERT_EQ(cairo_surface_status(img), CAIRO_STATUS_SUCCESS) << png;
        const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
        cairo_surface_destroy(img);
        const bool sheet = std::filesystem::exists(kSprites + need.name + ".slices");
        if (need.minSlices == 0) {
            EXPECT_FALSE(sheet) << "a single sprite must not have a slice index";
            continue;
        }
        ASSERT_TRUE(sheet) << "a sheet needs its slice index";
        const auto slices = ReadSlices(kSprites + need.name + ".slices");
        EXPECT_GE(static_cast<int>(slices.size()), need.minSlices);
        for (const Slice& s : slices) {
            EXPECT_TRUE(s.x >= 0 && s.y >= 0 && s.w > 0 && s.h > 0 && s.x + s.w <= w && s.y + s.h <= h)
                << s.x << " " << s.y << " " << s.w << " " << s.h << " outside " << w << "x" << h;
        }
    }
}

TEST(SpriteAssets, AnimationsRevealBeforeTheirScreensClose) {
    // Frogs: the values show at picture L - 2, one picture per 0.05 s tick; the shorter end timer
    // (bonus 2) is 3.5 s after the pick.
    for (const char* frog : {"_AN1", "_AN2"}) {
        const int l = SliceCount(frog);
        EXPECT_LT((l - 2) * 0.05, 3.5 - 0.5) << frog;
    }
    // Cauldron bubble: reveal at picture B - 1 at the latest, 0.05 s ticks, 3.5 s timer.
    int cauldron = 0;
    while (std::filesystem::exists(kSprites + Num("AN", cauldron + 1, true) + ".png"))
        ++cauldron;
    EXPECT_LT(cauldron * 0.05, 3.0);
    // Pumpkin burst: reveal at the last picture, 0.035 s ticks, 3.9 s timer.
    int burst = 0;
    while (std::filesystem::exists(kSprites + Num("ANB", burst + 1, true) + ".png"))
        ++burst;
    EXPECT_LT(burst * 0.035, 3.4);
    // Horse boxes: the opening plays pictures 0..14 at 0.04 s.
    for (int k = 1; k <= 5; ++k)
        EXPECT_GE(SliceCount(Num("b2Open_", k, false)), 15);
}

TEST(SpriteAssets, JackpotIconIsTheGoldenOneOfEveryMachine) {
    // (name, slice) of icons 0..n-1 per machine; the Amazon sheet is stored last icon first.
    struct Icon {
        std::string name;
        int slice;
    };
    std::vector<std::vector<Icon>> machines(4);
    for (int i = 0; i < 6; ++i)
        machines[0].push_back({Num("g1ic", i + 1, true), -1});
    for (int i = 0; i < 10; ++i)
        machines[1].push_back({"g2Icons", 9 - i});
    for (int i = 0; i < 10; ++i)
        machines[2].push_back({Num("icon", i + 1, true), -1});
    for (int i = 0; i < 7; ++i)
        machines[3].push_back({"g4icons", i * 10});
    for (const auto& icons : machines) {
        const double jackpot = Goldness(icons[0].name, icons[0].slice);
        EXPECT_GT(jackpot, 0.18) << icons[0].name;
        for (size_t i = 1; i < icons.size(); ++i) {
            EXPECT_LT(Goldness(icons[i].name, icons[i].slice), jackpot - 0.12)
                << icons[i].name << " " << icons[i].slice;
        }
    }
}
