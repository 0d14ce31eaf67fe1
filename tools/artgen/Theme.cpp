/*
 * Holds the colour table of the machines and hands out references into it. The table is built
 * once, on the first call, and lives until the program ends, so painters can hold on to the
 * reference.
 */
#include "Theme.h"

#include <array>

const Theme& Theme::ForMachine(int machine) {
    // Entries are filled by position, so each row must follow the field order of Theme, and a
    // row's place is its machine id: row 3 is turf, whose fifth colour, 0xd4a94a, becomes rim.
    static const std::array<Theme, 5> themes = {{
        {"classic", Color::Hex(0x5a0010), Color::Hex(0x1a0004), Color::Hex(0xd8283a), Color::Hex(0x7a0614),
         Color::Hex(0xffd24a), Color::Hex(0x8a5a00), Color::Hex(0xffe27a), Color::Hex(0xff3b3b),
         Color::Hex(0x2a0008), Color::Hex(0xffe9a8), Color::Hex(0xfff6e6)},
        {"amazon", Color::Hex(0x0f4a22), Color::Hex(0x031a0b), Color::Hex(0x2f8a3c), Color::Hex(0x0e4a1c),
         Color::Hex(0xa8672a), Color::Hex(0x4a2a0e), Color::Hex(0xf2c744), Color::Hex(0x9be15d),
         Color::Hex(0x1e1206), Color::Hex(0xf6e3a0), Color::Hex(0xe9f4dc)},
        {"halloween", Color::Hex(0x2c0b45), Color::Hex(0x07020f), Color::Hex(0x4b1d6e), Color::Hex(0x17072a),
         Color::Hex(0xff8a1f), Color::Hex(0x6e2a00), Color::Hex(0xffb347), Color::Hex(0x9dff6a),
         Color::Hex(0x12061e), Color::Hex(0xffc37a), Color::Hex(0x1d0a2e)},
        {"turf", Color::Hex(0x2f7d32), Color::Hex(0x0d3312), Color::Hex(0x3f9a45), Color::Hex(0x15501c),
         Color::Hex(0xd4a94a), Color::Hex(0x6b4c12), Color::Hex(0xfff3c4), Color::Hex(0xe53935),
         Color::Hex(0x0f2a14), Color::Hex(0xfff3c4), Color::Hex(0xf3f8ee)},
        {"menu", Color::Hex(0x1b1040), Color::Hex(0x05030f), Color::Hex(0x3a2a8a), Color::Hex(0x160c40),
         Color::Hex(0xffd24a), Color::Hex(0x7a5200), Color::Hex(0xffe27a), Color::Hex(0x6ad1ff),
         Color::Hex(0x100826), Color::Hex(0xffe9a8), Color::Hex(0xffffff)},
    }};
    // The range is tested while the id is still signed; cast first, -1 would become a huge index.
    if (machine < 0 || machine >= static_cast<int>(themes.size())) return themes[0];
    return themes[static_cast<size_t>(machine)];
}
