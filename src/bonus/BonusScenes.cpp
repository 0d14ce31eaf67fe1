#include "bonus/BonusScenes.h"

#include "scene/Node.h"

void BonusScenes::Build(BonusScreenId id, Node& screen, SceneManager& manager) {
    (void)manager;
    screen.size = {1920.0f, 1080.0f};
    switch (id) {
        default:
            // A screen not built yet stays an empty node: the table plays that bonus with the default
            // picks and pays it (logged).
            break;
    }
}
