// The dice and roulette pictures must agree with where the bonus screens expect faces and numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "BonusArt.h"
#include "Canvas.h"
#include "DiceArt.h"
#include "IconArt.h"
#include "RouletteArt.h"

TEST(DiceArt, ShowsEachFaceSquareOnAtThePicturesTheDiceScreenLandsOn) {
    const int landing[6] = {35, 8, 17, 53, 26, 71};
    for (int face = 1; face <= 6; ++face) {
        EXPECT_EQ(DiceArt::FrontFace(landing[face - 1]), face) << "picture " << landing[face - 1];
    }
    // Between the key pictures the die is turning, not square on.
    EXPECT_EQ(DiceArt::FrontFace(12), 0);
    EXPECT_EQ(DiceArt::FrontFace(40), 0);
}

TEST(RouletteArt, RestAnglesBringEveryNumberToThePointer) {
    for (int v = 1; v <= 24; ++v) {
        SCOPED_TRACE(v);
        // Amazon: the stop routine ends at 15 v + 344 degrees (mod 360).
        EXPECT_EQ(RouletteArt::FieldAtPointer(1, (15 * v + 344) % 360), v);
        // Halloween: 15 v + 335, four degrees more for 11..13.
        const int e = 15 * v + 335 + ((v >= 11 && v <= 13) ? 4 : 0);
        EXPECT_EQ(RouletteArt::FieldAtPointer(2, e % 360), v);
        // And well inside the field, not near a border: at most 2 degrees off its centre line.
        auto offCentre = [](int machine, int number, int rest) {
            double d = std::fmod(std::fabs(RouletteArt::FieldCentre(machine, number) - rest % 360), 360.0);
            return std::min(d, 360.0 - d);
        };
        EXPECT_LE(offCentre(1, v, 15 * v + 344), 0.001);
        EXPECT_LE(offCentre(2, v, e), 2.001);
    }
}

TEST(RouletteArt, FieldsAreFifteenDegreesAndNeighboursDiffer) {
    for (int machine : {1, 2}) {
        for (int v = 1; v <= 24; ++v) {
            const double next = RouletteArt::FieldCentre(machine, v % 24 + 1);
            double gap = next - RouletteArt::FieldCentre(machine, v);
            if (gap < 0) gap += 360;
            EXPECT_DOUBLE_EQ(gap, 15.0) << machine << " " << v;
        }
    }
}

TEST(IconArt, AGlyphTheFontLacksIsDrawnAsAStandIn) {
    // A private-use code point no emoji font has: the cell must still show a picture.
    Canvas canvas(120, 120);
    IconArt::DrawEmoji(canvas.cr(), 0xF8FF0, 60, 60, 100, 1.0, "X");
    cairo_surface_flush(canvas.surface());
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    int opaque = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 120; ++x)
            opaque += data[y * stride + x * 4 + 3] > 200 ? 1 : 0;
    }
    EXPECT_GT(opaque, 120 * 120 / 5);
}

TEST(BonusArt, ThePoolRackHoldsEachDigitOnceOnEveryPicture) {
    for (int picture = 0; picture < 4; ++picture) {
        std::vector<int> seen(10, 0);
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k <= row; ++k)
                ++seen.at(static_cast<size_t>(BonusArt::RackDigit(row, k, picture)));
        EXPECT_EQ(seen, std::vector<int>(10, 1)) << "picture " << picture;
    }
}
