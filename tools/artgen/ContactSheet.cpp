/*
 * Builds pages for looking over sprite pictures in bulk, and mock screens put together from them.
 * Write collects the PNG files of the sprites folder, reads the slice list beside a sheet, then
 * flows scaled, labelled thumbnails left to right and top to bottom, starting a new page when a
 * cell no longer fits. WriteMockups instead puts named sprites at fixed positions through Place.
 * Both cut sheets with the rectangles from ReadSlices, so slice numbers follow the order of lines
 * in that file.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "Canvas.h"
#include "Paint.h"

namespace fs = std::filesystem;

namespace {
struct Rect {
    int x, y, w, h;
};

// The slice list stays empty for a sprite without a usable list; Write then adds the whole-picture
// rectangle to its own copy, once the loaded picture gives the size.
struct Entry {
    std::string name;
    std::vector<Rect> slices;  // one whole-picture slice for a single sprite
    fs::path png;
};

// Reads one rectangle per line as x y w h. Blank lines, lines starting with # and lines without
// four leading integers are dropped and take no slice number. A file that can't be opened gives an
// empty list, which callers treat as a single picture.
std::vector<Rect> ReadSlices(const fs::path& file) {
    std::vector<Rect> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        Rect r{};
        if (ls >> r.x >> r.y >> r.w >> r.h) out.push_back(r);
    }
    return out;
}

constexpr int kPageWidth = 2000;
constexpr int kPageHeight = 1600;
constexpr int kThumb = 90;
constexpr int kLabel = 30;
}  // namespace

int ContactSheet::Write(const std::string& assetDir, const std::string& file) {
    std::vector<Entry> entries;
    const fs::path dir = fs::path(assetDir) / "sprites";
    if (!fs::exists(dir)) return 0;
    for (const auto& de : fs::directory_iterator(dir)) {
        if (de.path().extension() != ".png") continue;
        Entry e{de.path().stem().string(), {}, de.path()};
        fs::path slices = de.path();
        slices.replace_extension(".slices");
        if (fs::exists(slices)) e.slices = ReadSlices(slices);
        entries.push_back(std::move(e));
    }
    // Directory iteration has no defined order, so sorting by name keeps the pages the same from
    // run to run.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });

    int pages = 0;
    std::unique_ptr<Canvas> page;
    int x = 0, y = 0, rowHeight = 0;
    // Writes the open page and closes it, counting it before the write so numbering starts at 1.
    // With no page open it succeeds and does nothing, which is how a folder without readable
    // pictures ends up returning 0.
    auto flush = [&]() -> bool {
        if (!page) return true;
        ++pages;
        const std::string path = file + "-" + std::to_string(pages) + ".png";
        const bool ok = page->WritePng(path);
        page.reset();
        return ok;
    };
    auto newPage = [&] {
        page = std::make_unique<Canvas>(kPageWidth, kPageHeight);
        cairo_t* cr = page->cr();
        cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
        cairo_paint(cr);
        // A checker strip shows transparency where sprites have it.
        x = 10;
        y = 10;
        rowHeight = 0;
    };
    for (const Entry& e : entries) {
        cairo_surface_t* img = cairo_image_surface_create_from_png(e.png.string().c_str());
        if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(img);
            continue;
        }
        std::vector<Rect> slices = e.slices;
        const bool sheet = !slices.empty();
        if (!sheet) {
            slices.push_back({0, 0, cairo_image_surface_get_width(img), cairo_image_surface_get_height(img)});
        }
        // Big single sprites (backgrounds, frames) get a bigger box.
        const int box = (!sheet && std::max(slices[0].w, slices[0].h) > 700) ? kThumb * 3 : kThumb * 2;
        // A sheet starts on a fresh row. Before the first page x is still 0, so no row is skipped
        // there.
        if (sheet && x > 10) {
            x = 10;
            y += rowHeight;
            rowHeight = 0;
        }
        for (size_t i = 0; i < slices.size(); ++i) {
            const Rect& r = slices[i];
            // The scale only shrinks: a 1920 x 1080 background in a 270 box gets 0.140625 and
            // comes out 270 x 151, while a 100 x 100 slice keeps its size.
            const double s =
                std::min(1.0, std::min(static_cast<double>(box) / r.w, static_cast<double>(box) / r.h));
            const int tw = std::max(1, static_cast<int>(r.w * s)),
                      th = std::max(1, static_cast<int>(r.h * s));
            // A cell is at least as wide as its box, so narrow pictures still leave room for the
            // label. With 180 boxes a cell takes 188 pixels and ten fit in a row.
            const int cellW = std::max(tw, box) + 8, cellH = th + kLabel + 8;
            if (!page) newPage();
            if (x + cellW > kPageWidth) {
                x = 10;
                y += rowHeight;
                rowHeight = 0;
            }
            // Checked after the row wrap, because wrapping moves y down.
            if (y + cellH > kPageHeight) {
                if (!flush()) return 0;
                newPage();
            }
            cairo_t* cr = page->cr();
            // Checkerboard behind the thumbnail.
            for (int cy = 0; cy < th; cy += 8) {
                for (int cx = 0; cx < tw; cx += 8) {
                    const bool dark = ((cx / 8 + cy / 8) % 2) == 0;
                    cairo_set_source_rgb(cr, dark ? 0.3 : 0.38, dark ? 0.3 : 0.38, dark ? 0.32 : 0.4);
                    cairo_rectangle(cr, x + cx, y + cy, std::min(8, tw - cx), std::min(8, th - cy));
                    cairo_fill(cr);
                }
            }
            cairo_save(cr);
            // The clip is set in page pixels before scaling and hides the neighbouring slices,
            // since the whole sheet is the source, shifted so that this slice's corner falls on
            // the origin.
            cairo_rectangle(cr, x, y, tw, th);
            cairo_clip(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, s, s);
            cairo_set_source_surface(cr, img, -r.x, -r.y);
            cairo_paint(cr);
            cairo_restore(cr);
            const std::string label = sheet ? e.name + "[" + std::to_string(i) + "]" : e.name;
            Paint::TextFit(cr, label, x + tw / 2.0, y + th + kLabel / 2.0, 15, cellW - 6,
                           Color::Hex(0xffffff));
            x += cellW;
            rowHeight = std::max(rowHeight, cellH);
        }
        cairo_surface_destroy(img);
        // A sheet ends its row, so each sheet reads as one block.
        if (sheet) {
            x = 10;
            y += rowHeight;
            rowHeight = 0;
        }
    }
    if (!flush()) return 0;
    return pages;
}

namespace {
// A sprite, or one slice of a sheet, drawn with its top-left at (x, y) scaled by s.
void Place(cairo_t* cr, const std::string& dir, const std::string& name, int slice, double x, double y,
           double s = 1.0) {
    const std::string png = dir + "/" + name + ".png";
    cairo_surface_t* img = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
        Rect r{0, 0, cairo_image_surface_get_width(img), cairo_image_surface_get_height(img)};
        const auto slices = ReadSlices(dir + "/" + name + ".slices");
        // A slice of -1, or one beyond the list, falls back to the whole picture.
        if (slice >= 0 && static_cast<size_t>(slice) < slices.size()) r = slices[static_cast<size_t>(slice)];
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, s, s);
        cairo_rectangle(cr, 0, 0, r.w, r.h);
        cairo_clip(cr);
        cairo_set_source_surface(cr, img, -r.x, -r.y);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_surface_destroy(img);
}
}  // namespace

int ContactSheet::WriteMockups(const std::string& assetDir, const std::string& file) {
    const std::string dir = assetDir + "/sprites";
    int written = 0;
    for (int m = 0; m < 4; ++m) {
        Canvas page(1920, 1080);
        cairo_t* cr = page.cr();
        const std::string p = "g" + std::to_string(m + 1);
        Place(cr, dir, p + "Back", -1, 0, 0);
        Place(cr, dir, p + "ReelFrame", -1, 410, 120);
        for (int r = 0; r < 5; ++r) {
            for (int w = 0; w < 3; ++w) {
                // Spreads icons over the window and stays within the machine's icon count: 6, 10,
                // 10 and 7. For m = 2, reel 3, row 2 the sum is 25, so icon 5, the sprite icon06.
                const int icon = (r * 3 + w * 7 + m) % (m == 0 ? 6 : (m == 3 ? 7 : 10));
                const double x = 460 + r * 200, y = 170 + w * 200;
                if (r == 1) {  // reel 1 caught mid-spin
                    if (w == 0) {
                        static const std::array<const char*, 4> spins = {"sa03", "g2Spin", "TI3", "jtu_03"};
                        Place(cr, dir, spins[static_cast<size_t>(m)], m == 1 ? 3 : -1, x, 170);
                    }
                    continue;
                }
                if (m == 0) Place(cr, dir, "g1ic0" + std::to_string(icon + 1), -1, x, y);
                // This sheet is stored last icon first, so icon 0 is slice 9.
                if (m == 1) Place(cr, dir, "g2Icons", 9 - icon, x, y);
                if (m == 2)
                    Place(cr, dir, "icon" + std::string(icon + 1 < 10 ? "0" : "") + std::to_string(icon + 1),
                          -1, x, y);
                // The sheet holds ten pictures per icon; slice icon * 10 is the one at rest.
                if (m == 3) Place(cr, dir, "g4icons", icon * 10, x, y);
            }
        }
        for (int k = 0; k < 3; ++k)
            Place(cr, dir, p + "Panel", -1, 120 + k * 600, 20, 0.9);
        for (int k = 0; k < 4; ++k)
            Place(cr, dir, p + "Button", -1, 300 + k * 290, 900);
        Place(cr, dir, p + "ButtonMain", -1, 1460, 895);
        Place(cr, dir, p + "Exit", -1, 40, 905);
        if (page.WritePng(file + "-table-" + std::to_string(m + 1) + ".png")) ++written;
    }
    Canvas menu(1920, 1080);
    Place(menu.cr(), dir, "menuBack", -1, 0, 0);
    Place(menu.cr(), dir, "logo", -1, 410, 30);
    for (int k = 0; k < 4; ++k)
        Place(menu.cr(), dir, "menuTile" + std::to_string(k + 1), -1, 90 + k * 440, 300);
    Place(menu.cr(), dir, "menuButton", -1, 780, 900);
    if (menu.WritePng(file + "-table-menu.png")) ++written;
    return written;
}
