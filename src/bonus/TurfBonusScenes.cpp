#include "bonus/TurfBonusScenes.h"

#include <array>
#include <string>

#include "bonus/BonusG04B08.h"
#include "bonus/BonusG4B02Ctrl.h"
#include "bonus/BonusSceneKit.h"
#include "scene/Image.h"
#include "scene/Layout.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/SpriteStore.h"
#include "scene/Text.h"
#include "theme/Palette.h"

namespace {
// The horse labels stand past the finish on the run-out, which covers the lanes from just after the
// finish post to the right edge of the screen.
constexpr float kLabelX = 815.0f;
constexpr Vec2 kRunOutAt{800.0f, -5.0f};
constexpr Vec2 kRunOutSize{320.0f, 660.0f};
constexpr std::array<const char*, 5> kPlaces = {"1st|1º|1º", "2nd|2º|2º", "3rd|3º|3º", "4th|4º|4º",
                                                "5th|5º|5º"};

// A picture that lets presses through to the bar (an empty sprite with `solid` paints a plain box).
Node& Picture(Node& parent, const std::string& name, Vec2 at, Vec2 size, Sprite sprite, Color color = {},
              bool solid = false) {
    Node& n = layout::Picture(parent, name, at, size, sprite, color);
    Image& image = *n.GetComponent<Image>();
    image.solid = solid;
    image.raycastTarget = false;
    return n;
}

float LaneY(int32_t lane) {
    return TurfBonusScenes::LANE_TOP - TurfBonusScenes::LANE_STEP * static_cast<float>(lane);
}
}  // namespace

void TurfBonusScenes::Build(BonusG04B08& race, Node& screen, SceneManager& manager) {
    SpriteStore& sprites = manager.Sprites();
    Picture(screen, "course", {}, {1920.0f, 1080.0f}, sprites.One("g4RaceCourse"));

    // The course: finish post, the marker, then the horses over it; the boards, the run-out past the finish
    // and the lane labels come after, so a horse that has finished runs on behind them, not over them.
    Node& track = screen.AddChild("track");
    Picture(track, "post", {FINISH_LINE_X, -10.0f}, {70.0f, 640.0f}, sprites.One("g4RacePost"));
    Node& marker =
        Picture(track, "selection", {2000.0f, 1000.0f}, {180.0f, 44.0f}, sprites.One("g4RaceMarker"));
    Node& horses = track.AddChild("horseHolder");
    for (int32_t i = 0; i < 5; ++i)
        Picture(horses, "horse" + std::to_string(i), {BonusG04B08::START_X, LaneY(i)}, {210.0f, 154.0f},
                Sprite{});

    // Panels behind the displays: the prize display on the left, the tote board of the five places.
    constexpr float boardX = 240.0f, boardY = 430.0f, column = 240.0f;
    Node& panels = screen.AddChild("panels");
    Picture(panels, "prizePanel", {-700.0f, boardY}, {420.0f, 200.0f}, sprites.One("g4RacePanel"));
    BonusSceneKit::Label(panels, "prizeCaption", {-700.0f, boardY + 55.0f}, {380.0f, 50.0f},
                         "BONUS PRIZE|PRÊMIO DO BÔNUS|PREMIO DEL BONO", 34.0f, palette::turf::boardGold);
    Picture(panels, "board", {boardX, boardY}, {1250.0f, 200.0f}, sprites.One("g4RaceBoard"));
    for (int32_t p = 0; p < 5; ++p)
        BonusSceneKit::Label(panels, "place" + std::to_string(p),
                             {boardX + column * static_cast<float>(p - 2), boardY + 62.0f}, {220.0f, 44.0f},
                             kPlaces[static_cast<std::size_t>(p)], 34.0f, palette::turf::boardGold);

    // The run-out past the finish: a hedge the finished horses gallop on behind, with the silk plates of
    // the horse labels on it (the labels come above it, in `holder`).
    Node& runOut = Picture(screen, "runOut", kRunOutAt, kRunOutSize, sprites.One("g4RaceRunOut"));
    for (int32_t i = 0; i < 5; ++i)
        Picture(runOut, "plate" + std::to_string(i), {kLabelX - kRunOutAt.x, LaneY(i) + 30.0f - kRunOutAt.y},
                {200.0f, 44.0f}, Sprite{}, palette::turf::silks[static_cast<std::size_t>(i)], true);

    // holder: 0 the prize display, then the prize list, the result list and the horse labels.
    Node& holder = screen.AddChild("holder");
    BonusSceneKit::Label(holder, "prize", {-700.0f, boardY - 25.0f}, {380.0f, 90.0f}, "", 72.0f,
                         palette::turf::boardCream);
    Node& prizes = holder.AddChild("prizeList");
    Node& names = holder.AddChild("nameList");
    Node& labels = holder.AddChild("horseLabels");
    for (int32_t p = 0; p < 5; ++p) {
        const float x = boardX + column * static_cast<float>(p - 2);
        BonusSceneKit::Label(prizes, "prize" + std::to_string(p), {x, boardY + 10.0f}, {220.0f, 56.0f}, "",
                             50.0f, palette::turf::boardCream);
        BonusSceneKit::Label(names, "name" + std::to_string(p), {x, boardY - 50.0f}, {228.0f, 44.0f}, "",
                             26.0f);
    }
    for (int32_t i = 0; i < 5; ++i) {
        Text& label = BonusSceneKit::Label(labels, "horse" + std::to_string(i), {kLabelX, LaneY(i) + 30.0f},
                                           {200.0f, 44.0f}, "", 28.0f);
        label.color = i == 2 ? palette::turf::silkText : Color{};
    }

    // The photo-finish flash over the line, with the whole course lit for a moment.
    Node& flash = screen.AddChild("flash");
    flash.size = {1920.0f, 1080.0f};
    Picture(flash, "light", {}, {1920.0f, 1080.0f}, Sprite{}, palette::turf::photoFlash, true);
    Picture(flash, "burst", {FINISH_LINE_X, LaneY(2)}, {760.0f, 760.0f}, sprites.One("g4RaceFlash"));
    flash.SetActive(false);

    // How to play, before the first race.
    Node& instructions =
        Picture(screen, "instructions", {-60.0f, 0.0f}, {1000.0f, 330.0f}, sprites.One("g4RacePanel"));
    BonusSceneKit::Label(instructions, "title", {0.0f, 90.0f}, {940.0f, 70.0f},
                         "PICK YOUR HORSE!|ESCOLHA SEU CAVALO!|¡ELIGE TU CABALLO!", 58.0f,
                         palette::turf::boardGold);
    BonusSceneKit::Label(
        instructions, "rules", {0.0f, -40.0f}, {940.0f, 170.0f},
        "EVERY PLACE PAYS ITS PRIZE.\n1st, 2nd OR 3rd: ANOTHER RACE!\n4th OR 5th ENDS THE BONUS."
        "|TODA COLOCAÇÃO PAGA SEU PRÊMIO.\n1º, 2º OU 3º: MAIS UMA CORRIDA!\n4º OU 5º ENCERRA O BÔNUS."
        "|CADA PUESTO PAGA SU PREMIO.\n1º, 2º O 3º: ¡OTRA CARRERA!\n4º O 5º TERMINA EL BONO.",
        38.0f, palette::turf::boardCream);

    // Before each later race: the pick again, in a word.
    Node& nextPick =
        Picture(screen, "nextPick", {-60.0f, 0.0f}, {1000.0f, 150.0f}, sprites.One("g4RacePanel"));
    Text& prompt =
        BonusSceneKit::Label(nextPick, "title", {0.0f, 0.0f}, {940.0f, 90.0f},
                             "PICK YOUR HORSE FOR THE NEXT RACE!|ESCOLHA SEU CAVALO PARA A PRÓXIMA CORRIDA!"
                             "|¡ELIGE TU CABALLO PARA LA PRÓXIMA CARRERA!",
                             50.0f, palette::turf::boardGold);
    prompt.fit = TextFit::Shrink;
    nextPick.SetActive(false);

    race.flash = &flash;
    race.nextPick = &nextPick;
    race.selection = &marker;
    race.horseHolder = &horses;
    race.holder = &holder;
    race.instructions = &instructions;
}

void TurfBonusScenes::Build(BonusG4B02Ctrl& boxes, Node& screen, SceneManager& manager) {
    SpriteStore& sprites = manager.Sprites();
    Picture(screen, "stable", {}, {1920.0f, 1080.0f}, sprites.One("g4BoxStable"));
    BonusSceneKit::Label(screen, "title", {0.0f, 385.0f}, {1500.0f, 90.0f},
                         "PICK A HORSE!|ESCOLHA UM CAVALO!|¡ELIGE UN CABALLO!", 80.0f,
                         palette::turf::boardGold);
    BonusSceneKit::Label(
        screen, "subtitle", {0.0f, 305.0f}, {1500.0f, 60.0f},
        "EACH BOX HIDES A MULTIPLIER OF YOUR BET|CADA BAIA ESCONDE UM MULTIPLICADOR DA APOSTA"
        "|CADA CAJÓN ESCONDE UN MULTIPLICADOR DE LA APUESTA",
        40.0f, palette::turf::boardCream);
    Node& holder = screen.AddChild("slotHolder");
    holder.localPosition = {0.0f, 30.0f};
    for (int32_t i = 0; i < 5; ++i) {
        Node& box = holder.AddChild("box" + std::to_string(i));
        box.localPosition = {-720.0f + 360.0f * static_cast<float>(i), 0.0f};
        box.size = {340.0f, 340.0f};
        Node& image = Picture(box, "horse", {}, {320.0f, 320.0f}, Sprite{});
        Text& on = BonusSceneKit::Label(image, "prize", {0.0f, -215.0f}, {320.0f, 96.0f}, "", 88.0f,
                                        palette::turf::boardGold);
        on.bold = true;
        Text& off = BonusSceneKit::Label(image, "prizeOff", {0.0f, -215.0f}, {320.0f, 80.0f}, "", 56.0f,
                                         palette::turf::prizeOff);
        on.GetNode().SetActive(false);
        off.GetNode().SetActive(false);
    }
    boxes.slotHolder = &holder;
}
