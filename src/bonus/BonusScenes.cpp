#include "bonus/BonusScenes.h"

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
        default:
            // A screen not built yet stays an empty node: the table plays that bonus with the default
            // picks and pays it (logged).
            break;
    }
}
