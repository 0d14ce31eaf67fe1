#pragma once

// Horizontal placement of a text inside its node's rectangle; texts are always centred vertically.
enum class TextAlign { Left, Center, Right };
