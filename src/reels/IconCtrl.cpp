/*
 * Shrinks a given node and empties a given image's sprite.
 */
#include "reels/IconCtrl.h"

#include "scene/Image.h"
#include "scene/Node.h"

void IconCtrl::TestIcon(Node& trans, Image& back) {
    trans.localScale = {0.2f, 0.2f};
    back.sprite = Sprite{};
}
