#include "bonus/BonusScenes.h"

#include "bonus/Bonus06Ctrl.h"
#include "bonus/BonusG2B04Ctrl.h"
#include "bonus/BonusG2B05Ctrl.h"
#include "bonus/BonusG2B07Ctrl.h"
#include "bonus/BonusG3B04Ctrl.h"
#include "bonus/BonusG3B05Ctrl.h"
#include "bonus/TurfBonusScenes.h"
#include "scene/Node.h"

void BonusScenes::Build(BonusScreenId id, Node& screen, SceneManager& manager) {
    screen.size = {1920.0f, 1080.0f};
    switch (id) {
        case BonusScreenId::G4B02:
            TurfBonusScenes::BuildBoxes(screen, manager);
            break;
        case BonusScreenId::G04B08:
            TurfBonusScenes::BuildRace(screen, manager);
            break;
        case BonusScreenId::G2B04:
            RouletteScreen::Build(screen, manager, screen.AddComponent<BonusG2B04Ctrl>());
            break;
        case BonusScreenId::G3B04:
            RouletteScreen::Build(screen, manager, screen.AddComponent<BonusG3B04Ctrl>());
            break;
        case BonusScreenId::G2B05:
            DiceScreen::Build(screen, manager, screen.AddComponent<BonusG2B05Ctrl>());
            break;
        case BonusScreenId::G3B05:
            DiceScreen::Build(screen, manager, screen.AddComponent<BonusG3B05Ctrl>());
            break;
        case BonusScreenId::G2B07:
            BonusG2B07Ctrl::Build(screen, manager);
            break;
        case BonusScreenId::B06:
            Bonus06Ctrl::Build(screen, manager);
            break;
        default:
            // A screen not built yet stays an empty node: the table plays that bonus with the default
            // picks and pays it (logged).
            break;
    }
}
