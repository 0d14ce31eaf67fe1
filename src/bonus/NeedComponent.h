#pragma once

#include <stdexcept>
#include <string>

#include "scene/Node.h"

// The component a screen's GetObjects expects on a scene node. A node without it is a layout error of
// the scene builder, reported like a missing child (Node::Child throws std::out_of_range).
template <class T>
T& NeedComponent(Node& node) {
    if (T* found = node.GetComponent<T>()) return *found;
    throw std::out_of_range("bonus screen layout: node '" + node.Name() + "' lacks the expected component");
}
