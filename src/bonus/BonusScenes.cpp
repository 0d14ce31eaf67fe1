/*
 * Turns a screen id into a finished screen by attaching the matching controller to the node and
 * passing it to the builder of its family. The component is created before the builder runs,
 * because the builder stores scene nodes in it. The four reveal screens take a detour through a
 * small template that adds their component; the others add it directly in their case. Machines
 * that share a family differ here by controller type and, where one is passed, by style and look.
 */
#include "bonus/BonusScenes.h"

#include "bonus/Bonus06Ctrl.h"
#include "bonus/BonusG04B08.h"
#include "bonus/BonusG2B01Ctrl.h"
#include "bonus/BonusG2B02Ctrl.h"
#include "bonus/BonusG2B03Ctrl.h"
#include "bonus/BonusG2B04Ctrl.h"
#include "bonus/BonusG2B05Ctrl.h"
#include "bonus/BonusG2B07Ctrl.h"
#include "bonus/BonusG3B01Ctrl.h"
#include "bonus/BonusG3B02Ctrl.h"
#include "bonus/BonusG3B03Ctrl.h"
#include "bonus/BonusG3B04Ctrl.h"
#include "bonus/BonusG3B05Ctrl.h"
#include "bonus/BonusG4B02Ctrl.h"
#include "bonus/BonusSceneKit.h"
#include "bonus/BoxPickScene.h"
#include "bonus/DiceScene.h"
#include "bonus/PoolScene.h"
#include "bonus/RevealScene.h"
#include "bonus/RouletteScene.h"
#include "bonus/TigerScene.h"
#include "bonus/TurfBonusScenes.h"
#include "scene/Node.h"

namespace {
// The values of the Amazon figures sit above the frogs (the picked one rises 185 higher); the
// Halloween ones sit high and the values not picked sink onto their cauldrons and pumpkins.
constexpr float kAmazonValueY = 190.0f;
// Used by the cauldrons only; the pumpkins have their own height below.
constexpr float kHalloweenValueY = 215.0f;
// The pumpkins' values not picked sink 190 below the picked one: high enough that they land on the night
// sky above the pumpkins, not on the orange of the pumpkins themselves.
constexpr float kPumpkinValueY = 330.0f;

// The screen type appears in no parameter, so each call has to name it explicitly. It must be a
// controller that RevealScene::Build accepts.
template <class Screen>
void Reveal(Node& screen, SceneManager& manager, const BonusSceneKit::Style& style,
            const RevealScene::Layout& look) {
    RevealScene::Build(screen.AddComponent<Screen>(), screen, manager, style, look);
}
}  // namespace

// Meant to run once per node, since a run adds a component and children without looking for
// earlier ones.
void BonusScenes::Build(BonusScreenId id, Node& screen, SceneManager& manager) {
    // Set before the switch so that a node left without a controller still has the full screen
    // size.
    screen.size = {1920.0f, 1080.0f};
    switch (id) {
        case BonusScreenId::G4B02:
            // Both Turf screens use the same builder name and arguments; the controller's type is
            // all that tells the two calls apart.
            TurfBonusScenes::Build(screen.AddComponent<BonusG4B02Ctrl>(), screen, manager);
            break;
        case BonusScreenId::G04B08:
            TurfBonusScenes::Build(screen.AddComponent<BonusG04B08>(), screen, manager);
            break;
        case BonusScreenId::G2B01:
            // The box pick screens share one layout, so the style carries the whole visual
            // difference between the machines at this point.
            BoxPickScene::Build(screen.AddComponent<BonusG2B01Ctrl>(), screen, manager,
                                BonusSceneKit::Style::For("g2"));
            break;
        case BonusScreenId::G3B01:
            BoxPickScene::Build(screen.AddComponent<BonusG3B01Ctrl>(), screen, manager,
                                BonusSceneKit::Style::For("g3"));
            break;
        case BonusScreenId::G2B02:
            // The braces fill RevealScene::Layout in its declaration order. The adjacent string
            // pieces join into one heading: the trailing space inside a piece separates words, and
            // a comma between pieces would push the rest into the next field.
            Reveal<BonusG2B02Ctrl>(screen, manager, BonusSceneKit::Style::For("g2"),
                                   {2, "PondBack",
                                    "ONE FROG HIDES THE GOLDEN FROGS|UM SAPO ESCONDE OS SAPOS "
                                    "DOURADOS|UNA RANA ESCONDE LAS RANAS DORADAS",
                                    kAmazonValueY, true});
            break;
        case BonusScreenId::G2B03:
            // Shares the pond picture and value height with the other frog screen; the leading
            // number, the heading and the controller differ.
            Reveal<BonusG2B03Ctrl>(
                screen, manager, BonusSceneKit::Style::For("g2"),
                {3, "PondBack", "PICK A GOLDEN FROG|ESCOLHA UM SAPO DOURADO|ELIGE UNA RANA DORADA",
                 kAmazonValueY, true});
            break;
        case BonusScreenId::G3B02:
            Reveal<BonusG3B02Ctrl>(screen, manager, BonusSceneKit::Style::For("g3"),
                                   {2, "NightBack",
                                    "ONE CAULDRON HIDES THE PUMPKINS|UM CALDEIRÃO ESCONDE AS "
                                    "ABÓBORAS|UNA CALDERA ESCONDE LAS CALABAZAS",
                                    kHalloweenValueY, false});
            break;
        case BonusScreenId::G3B03:
            // With the values at 330, those not picked end at 330 - 190 = 140.
            Reveal<BonusG3B03Ctrl>(screen, manager, BonusSceneKit::Style::For("g3"),
                                   {3, "NightBack", "PICK A PUMPKIN|ESCOLHA UMA ABÓBORA|ELIGE UNA CALABAZA",
                                    kPumpkinValueY, false});
            break;
        case BonusScreenId::G2B04:
            // Roulette and dice builders receive no style, so the controller is the only
            // difference between the Amazon and the Halloween call.
            RouletteScene::Build(screen.AddComponent<BonusG2B04Ctrl>(), screen, manager);
            break;
        case BonusScreenId::G3B04:
            RouletteScene::Build(screen.AddComponent<BonusG3B04Ctrl>(), screen, manager);
            break;
        case BonusScreenId::G2B05:
            DiceScene::Build(screen.AddComponent<BonusG2B05Ctrl>(), screen, manager);
            break;
        case BonusScreenId::G3B05:
            DiceScene::Build(screen.AddComponent<BonusG3B05Ctrl>(), screen, manager);
            break;
        case BonusScreenId::G2B07:
            TigerScene::Build(screen.AddComponent<BonusG2B07Ctrl>(), screen, manager);
            break;
        case BonusScreenId::B06:
            PoolScene::Build(screen.AddComponent<Bonus06Ctrl>(), screen, manager);
            break;
        // Each id in the enum has a case above, so this is reached only by an id added later or a
        // value cast from a number. With a default present, compilers usually give no warning
        // about a forgotten case.
        default:
            // A screen not built yet stays an empty node: the table plays that bonus with the default
            // picks and pays it (logged).
            break;
    }
}
