#include "scene/Button.h"

#include "scene/Node.h"

bool Button::CanPress() const {
    return interactable && enabled && GetNode().ActiveInHierarchy();
}

bool Button::Press() {
    if (!CanPress() || !onClick) return false;
    // Copy first: the handler may rebind or destroy this button's settings.
    auto handler = onClick;
    handler(argument);
    return true;
}
