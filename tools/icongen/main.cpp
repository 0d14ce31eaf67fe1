// Paints the game's desktop icon at the usual sizes into a hicolor icon tree:
//   icongen --out DIR   writes DIR/hicolor/<N>x<N>/apps/reelhouse.png for N = 16 .. 512
// A gold-framed slot window with three sevens, drawn for each size (no scaling of one big picture,
// so the small sizes stay crisp).
#include <cstdio>
#include <filesystem>
#include <string>

#include "Canvas.h"
#include "Color.h"
#include "EmojiFont.h"
#include "Paint.h"

namespace {
const int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

void PaintIcon(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double s = canvas.width();
    const double pad = s * 0.04;
    const Color gold = Color::Hex(0xF5C542);
    const Color goldDark = Color::Hex(0x9A6B12);
    // The cabinet: a rounded gold square on a deep red face.
    Paint::RoundRect(cr, pad, pad, s - 2 * pad, s - 2 * pad, s * 0.18);
    Paint::FillVertical(cr, gold.Shade(0.3), goldDark, pad, s - pad);
    cairo_new_path(cr);
    const double inset = s * 0.11;
    Paint::RoundRect(cr, inset, inset, s - 2 * inset, s - 2 * inset, s * 0.12);
    Paint::FillVertical(cr, Color::Hex(0x8E1230), Color::Hex(0x3A0612), inset, s - inset);
    cairo_new_path(cr);
    // The window: three white reels, each with a red seven.
    const double top = s * 0.27;
    const double height = s * 0.46;
    const double reelW = (s - 2 * inset - s * 0.08) / 3.0;
    for (int i = 0; i < 3; ++i) {
        const double x = inset + s * 0.02 + static_cast<double>(i) * (reelW + s * 0.02);
        Paint::RoundRect(cr, x, top, reelW, height, s * 0.04);
        Paint::FillVertical(cr, Color::Hex(0xFFFFFF), Color::Hex(0xE7E0D0), top, top + height);
        cairo_new_path(cr);
        const double size = s >= 48 ? reelW * 0.95 : reelW * 1.05;
        Paint::Text(cr, "7", x + reelW / 2, top + height / 2, size, Color::Hex(0xD7142B),
                    s >= 48 ? Color::Hex(0x5A0010) : Color{0, 0, 0, 0}, s >= 48 ? s * 0.012 : 0);
    }
    // A sparkle on the larger sizes.
    if (s >= 64) Paint::Sparkle(cr, s * 0.80, s * 0.18, s * 0.12, Color::Hex(0xFFFFFF));
}
}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--out") out = argv[i + 1];
    if (out.empty()) {
        std::fprintf(stderr, "usage: %s --out DIR\n", argv[0]);
        return 2;
    }
    for (const int size : kSizes) {
        const std::string side = std::to_string(size);
        const std::filesystem::path dir = out / "hicolor" / (side + "x" + side) / "apps";
        std::filesystem::create_directories(dir);
        Canvas canvas(size, size);
        PaintIcon(canvas);
        if (!canvas.WritePng((dir / "reelhouse.png").string())) {
            std::fprintf(stderr, "icongen: cannot write %s\n", (dir / "reelhouse.png").c_str());
            return 1;
        }
    }
    return 0;
}
