#pragma once

#include <array>

#include "scene/Color.h"

// The game's colours, one palette per theme: the tints any picture takes, the overlays the game draws
// over every screen, the shell's notices, the ads, the gallery, what every machine table shares (its
// bar and reel window too), what every bonus screen shares, and each machine's own. Within a theme a
// colour has one name; the themes' golds differ on purpose (each suits its art).
namespace palette {

// The tints any screen gives a picture: as it is painted, or hidden by its alpha (a blink's back).
namespace tint {
inline constexpr Color plain{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color hidden{1.0f, 1.0f, 1.0f, 0.0f};
}  // namespace tint

// The game's own overlays (the menu, the sound controls, the tables' comforts): violet faces, gold.
namespace overlay {
inline constexpr Color gold{1.0f, 0.84f, 0.30f, 1.0f};  // edges, lit controls, titles
inline constexpr Color soundFace{0.08f, 0.06f, 0.14f, 0.82f};
inline constexpr Color tableFace{0.08f, 0.06f, 0.14f, 0.88f};
inline constexpr Color dark{0.10f, 0.07f, 0.02f, 1.0f};       // text on a lit control
inline constexpr Color soft{0.88f, 0.88f, 0.96f, 1.0f};       // secondary text
inline constexpr Color closed{0.5f, 0.5f, 0.56f, 1.0f};       // the picture of a menu box that is closed
inline constexpr Color panelFace{0.10f, 0.07f, 0.18f, 1.0f};  // the sound panel, autoplay and statistics
inline constexpr Color panelShield{0.0f, 0.0f, 0.0f, 0.55f};  // darkens the screen behind a panel
inline constexpr Color quitShade{0.0f, 0.0f, 0.0f, 0.6f};     // behind the menu's quit question
inline constexpr Color speaker{1.0f, 1.0f, 1.0f, 1.0f};       // the speaker's box
inline constexpr Color muted{1.0f, 0.3f, 0.25f, 1.0f};        // the cross over a muted speaker
}  // namespace overlay

// What the shell tells the player over any scene: the store notice (a gold edge round a violet
// face, with a plain green OK when the button art is missing) and the test machine's banner.
namespace notices {
inline constexpr Color storeEdge{0.95f, 0.76f, 0.30f, 1.0f};
inline constexpr Color storeFace{0.10f, 0.06f, 0.16f, 0.97f};
inline constexpr Color storeOk{0.2f, 0.55f, 0.25f, 1.0f};
inline constexpr Color testMachine{0.75f, 0.08f, 0.10f, 0.85f};
}  // namespace notices

// The house ads and the rewarded-interstitial offer.
namespace ads {
inline constexpr Color shield{0.03f, 0.02f, 0.08f, 0.97f};
inline constexpr Color strip{0.11f, 0.06f, 0.22f, 1.0f};
inline constexpr Color gold{1.0f, 0.82f, 0.28f, 1.0f};
inline constexpr Color soft{0.86f, 0.86f, 0.95f, 1.0f};
inline constexpr Color close{0.24f, 0.22f, 0.34f, 1.0f};
inline constexpr Color badge{0.95f, 0.76f, 0.20f, 1.0f};  // also the offer's frame
inline constexpr Color badgeText{0.1f, 0.06f, 0.2f, 1.0f};
inline constexpr Color offerShield{0.0f, 0.0f, 0.0f, 0.62f};
inline constexpr Color offerPanel{0.10f, 0.12f, 0.24f, 0.97f};
inline constexpr Color yes{0.16f, 0.62f, 0.30f, 1.0f};
inline constexpr Color no{0.70f, 0.20f, 0.22f, 1.0f};
inline constexpr Color timer{1.0f, 0.86f, 0.35f, 1.0f};
inline constexpr Color noArt{1.0f, 0.42f, 0.40f, 1.0f};  // the button art tinted for the offer's NO
}  // namespace ads

// The asset gallery.
namespace gallery {
inline constexpr Color background{0.07f, 0.08f, 0.11f, 1.0f};
inline constexpr Color tile{0.16f, 0.17f, 0.22f, 1.0f};
inline constexpr Color button{0.22f, 0.33f, 0.58f, 1.0f};
inline constexpr Color dim{0.7f, 0.74f, 0.82f, 1.0f};
}  // namespace gallery

// What every machine table shares: the captions and the help pages' text, the jackpot texts, the
// how-to-bet hint, the help pages' line grids, the ad break's countdown and the simulator's panel.
namespace tables {
inline constexpr Color caption{1.0f, 0.86f, 0.45f, 1.0f};
inline constexpr Color text{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color jackpotOpen{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color jackpotClosed{0.7f, 0.7f, 0.7f, 0.56f};  // the bet cannot win a jackpot
inline constexpr Color howBet{1.0f, 1.0f, 0.0f, 1.0f};          // the hint's pictures (alpha fades)
inline constexpr Color howBetText{0.0f, 0.0f, 0.0f, 1.0f};      // its text (alpha fades)
inline constexpr Color lineCellOff{1.0f, 1.0f, 1.0f, 0.12f};    // a cell a line does not cross
inline constexpr Color lineGrid{0.0f, 0.0f, 0.0f, 0.45f};       // behind each line's cells
inline constexpr Color helpHint{0.85f, 0.85f, 0.85f, 1.0f};     // "press TABLE for the next page"
inline constexpr Color adBreakShade{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr Color adBreakBox{0.12f, 0.1f, 0.16f, 0.95f};
inline constexpr Color adBreakNote{0.8f, 0.8f, 0.8f, 1.0f};
inline constexpr Color adBreakCount{1.0f, 0.85f, 0.2f, 1.0f};
inline constexpr Color simulatorPanel{0.0f, 0.0f, 0.0f, 0.85f};
}  // namespace tables

// The five-button bar of the tables and the bonus screens.
namespace bar {
inline constexpr Color dimmedFace{0.45f, 0.45f, 0.45f, 1.0f};  // a button that does nothing
}  // namespace bar

// The reel window of every table: the line numbers beside it, lit while their line pays, and the dark
// edge under a drawn line that keeps it readable over any icon.
namespace reels {
inline constexpr Color lineNumberLit{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color lineNumber{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color lineEdge{0.05f, 0.02f, 0.02f, 0.75f};
}  // namespace reels

// The classic machine: the dimmed line marker, its number and its strike-through.
namespace classic {
inline constexpr Color markerGhost{0.55f, 0.55f, 0.55f, 0.55f};
inline constexpr Color markerGhostNumber{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr Color markerStroke{0.92f, 0.12f, 0.12f, 0.95f};
}  // namespace classic

// What every bonus screen shares: the veil over the machine's art; and the pool table (bonus 6, which
// no machine enters), its rail and felt.
namespace bonus {
inline constexpr Color veil{0.0f, 0.0f, 0.0f, 0.28f};
inline constexpr Color poolRail{0.36f, 0.20f, 0.08f, 1.0f};
inline constexpr Color poolFelt{0.05f, 0.42f, 0.18f, 1.0f};
}  // namespace bonus

// The Amazon machine: its table (the lottery plates) and its bonus screens (the tiger's track too).
namespace amazon {
inline constexpr Color leaf{0.55f, 1.0f, 0.55f, 1.0f};
inline constexpr Color plateDark{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color plateLight{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color plateBlink{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color bonusTitle{0.96f, 0.86f, 0.36f, 1.0f};
inline constexpr Color bonusCaption = tables::caption;
inline constexpr Color bonusValue{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color figureValue{1.0f, 0.9f, 0.3f, 1.0f};
inline constexpr Color tigerTrack{0.32f, 0.20f, 0.08f, 0.85f};
inline constexpr Color tigerPlate{0.02f, 0.12f, 0.04f, 0.78f};  // under the digit places
}  // namespace amazon

// The Halloween machine: pumpkin orange and ghost lilac, on its table and its bonus screens.
namespace halloween {
inline constexpr Color pumpkin{1.0f, 0.62f, 0.18f, 1.0f};
inline constexpr Color ghost{0.86f, 0.78f, 1.0f, 1.0f};
inline constexpr Color bonusTitle{1.0f, 0.6f, 0.16f, 1.0f};
inline constexpr Color bonusCaption = pumpkin;
inline constexpr Color bonusValue{0.96f, 0.90f, 1.0f, 1.0f};
inline constexpr Color figureValue{1.0f, 0.72f, 0.2f, 1.0f};
}  // namespace halloween

// The Turf machine: brass and cream on its table, the tote board's messages (green, orange, yellow),
// the race's silks, names and results, and the horse boxes.
namespace turf {
inline constexpr Color brass{0.95f, 0.8f, 0.42f, 1.0f};
inline constexpr Color cream{1.0f, 0.96f, 0.82f, 1.0f};
inline constexpr Color green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color orange{1.0f, 0.5f, 0.0f, 1.0f};
inline constexpr Color yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color window{0.05f, 0.16f, 0.09f, 1.0f};  // behind the reels
inline constexpr Color boardGold = tables::caption;
inline constexpr Color boardCream{1.0f, 0.95f, 0.77f, 1.0f};
inline constexpr Color horseName = yellow;
inline constexpr Color won{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color lost{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color silkText{0.1f, 0.1f, 0.1f, 1.0f};  // a name on the yellow silks
// The owners' silks of horses 1..5, as the gallop pictures wear them.
inline constexpr std::array<Color, 5> silks{{{0.90f, 0.22f, 0.21f, 1.0f},
                                             {0.12f, 0.39f, 0.85f, 1.0f},
                                             {0.99f, 0.85f, 0.21f, 1.0f},
                                             {0.18f, 0.62f, 0.27f, 1.0f},
                                             {0.56f, 0.14f, 0.67f, 1.0f}}};
inline constexpr Color photoFlash{1.0f, 1.0f, 1.0f, 0.28f};  // the whole course lit at the finish
inline constexpr Color prizeOff{0.85f, 0.85f, 0.85f, 1.0f};  // the prizes of the horse boxes not picked
}  // namespace turf

}  // namespace palette
